/*
 * Describes the main window, the history window and the dialogs as constant data: title, rectangle
 * in twips, rows of controls and, where set, background, Enter and Esc rules, tab order and first
 * focus. Each function builds its data on the first call and returns the same object by reference
 * ever after, so it holds nothing about an open window's state. The parts are tied together by
 * control names as plain strings, which the compiler does not check: a renamed control must also
 * be renamed in its key rules, tab order, first focus, frame references and tips.
 */
#include "layout/form_layouts.h"

#include "layout/layout_rows.h"

using R = MakeRow;

// clang-format off

const WindowLayout& frmMainLayout()
{
    // The options stand in their frames, each right after its frame; the pictures' boxes are
    // their areas' own sizes.
    static const WindowLayout layout{
        .name = "frmMain",
        .title = u"Tessaro  Version 1.00　　Orvanda",
        .twips = {0, 0, 9600, 5640},
        .background = 0xFFFFFF,
        .controls = {
            R::Coloured(R::CentredClickLabel("lblZukei", u"図形ファイル", {120, 0, 2055, 255}), 0xC0FFC0),
            R::Frame("Frame1", u"表示モード", {120, 2760, 2295, 735}),
            R::Option("opt2D", u"２次元表示", {120, 360, 975, 270}, "Frame1"),
            R::Checked(R::Option("opt3D", u"３次元表示", {1200, 360, 975, 270}, "Frame1")),
            R::Frame("Frame2", u"頂点の名前", {2520, 240, 2055, 735}),
            R::Option("optNameOn", u"付ける", {120, 360, 1095, 270}, "Frame2"),
            R::Checked(R::Option("optNameOff", u"なし", {1200, 360, 735, 270}, "Frame2")),
            R::Frame("frmClear", u"前の図形", {2520, 960, 2055, 735}),
            R::Option("optClear", u"消す", {120, 360, 735, 270}, "frmClear"),
            R::Checked(R::Option("optNotClear", u"残す", {1200, 360, 735, 270}, "frmClear")),
            R::Frame("Frame3", u"頂点の丸", {2520, 1800, 2055, 735}),
            R::Checked(R::Option("optMaruOn", u"付ける", {120, 360, 1095, 270}, "Frame3")),
            R::Option("optMaruoff", u"なし", {1200, 360, 735, 270}, "Frame3"),
            // At its narrowest; hsbTangen widens it.
            R::List("lstZukei", u"図形の一覧", {120, 240, 2295, 2190}),
            R::ScrollBar("hsbTangen", u"図形の一覧の幅", {120, 2400, 2295, 270}),
            R::Button("cmdIdou", u"平行移動", {3360, 2640, 1215, 495}),
            R::Button("cmdRotate", u"回転移動", {3360, 3240, 1215, 495}),
            R::Button("cmdTaisho", u"対称移動", {3360, 3840, 1215, 495}),
            R::Button("cmdScale", u"拡大縮小", {3360, 4440, 1215, 510}),
            R::Button("cmdFukugou", u"連続変形", {3360, 5040, 1215, 495}),
            R::Button("cmdSenClear", u"消去", {480, 3720, 855, 375}),
            R::Button("cmdReset", u"ﾘｾｯﾄ", {480, 4200, 855, 375}),
            R::Button("cmdHelp", u"使い方", {480, 4680, 855, 375}),
            R::Button("cmdEnd", u"終 了", {480, 5160, 855, 375}),
            R::Button("cmdDispAll", u"表示", {1920, 3720, 855, 375}),
            R::Button("cmdChouten", u"編集", {1920, 4200, 855, 375}),
            R::Button("cmdLoad", u"LOAD", {1920, 4680, 855, 390}),
            R::Button("cmdSave", u"SAVE", {1920, 5160, 855, 375}),
            R::Picture("pctShiki", u"式の表示", {4680, 0, 4860, 1095}),
            R::Picture("pctCood", u"座標の表示", {4680, 1080, 4845, 4485}),
            R::Image("imgIdou", u"平行移動をもう一度", {2880, 2640, 480, 480}, "idou"),
            R::Image("imgRotate", u"回転移動をもう一度", {2880, 3240, 480, 480}, "rotate"),
            R::Image("Image2", u"対称移動の絵", {2880, 3840, 480, 480}, "taisho"),
            R::Image("imgScale", u"拡大縮小をもう一度", {2880, 4440, 480, 480}, "scale"),
            R::Image("imgTaisho", u"連続変形の絵", {2880, 5040, 480, 480}, "fukugou"),
            R::Image("imgSenClear", u"消去", {120, 3720, 375, 375}, "senclear", true),
            R::Image("imgAllClear", u"リセットの絵", {120, 4200, 375, 375}, "reset", true),
            R::Image("imgHelp", u"使い方", {120, 4680, 375, 375}, "help", true),
            R::Image("imgEnd", u"終了", {120, 5160, 375, 375}, "end", true),
            R::Image("imgDispAll", u"表示", {1560, 3720, 375, 375}, "dispall", true),
            R::Image("imgZahyo", u"編集の絵", {1560, 4200, 375, 375}, "edit", true),
            R::Image("Image1", u"読み込みの絵", {1560, 4680, 375, 375}, "load", true),
            R::Image("Image3", u"保存の絵", {1560, 5160, 375, 375}, "save", true),
        },
    };
    // Options in a frame count their position from the frame's corner, which is why four frames
    // can each hold an option at {120, 360}: opt2D, in Frame1 at {120, 2760}, stands at {240,
    // 3120} in the window. One option of each frame starts checked. The image names do not follow
    // their pictures: Image2 carries "taisho" beside cmdTaisho, while imgTaisho carries "fukugou"
    // beside cmdFukugou. Key rules, tab order and first focus are not given here, so those members
    // keep their defaults.
    return layout;
}

// The left edge, 9720, is the main window's width of 9600 plus a gap of 120, so a wider main
// window needs a new number here. Inside, 120 is the margin as well: the list spans 120 to 3780 in
// a width of 3900, and the second button also ends at 2040 + 1740 = 3780.
const WindowLayout& HistoryWindowLayout()
{
    // Beside the main window.
    static const WindowLayout layout{
        .name = "HistoryWindow",
        .title = u"履歴",
        .twips = {9720, 0, 3900, 4800},
        .controls = {
            R::List("lstHistory", u"履歴", {120, 120, 3660, 3960}),
            R::Button("cmdReplay", u"再生", {120, 4200, 1740, 435}),
            R::Button("cmdCopy", u"コピー", {2040, 4200, 1740, 435}),
        },
    };
    return layout;
}

// The first string of each tip is the name of a control in HistoryWindowLayout, and each of its
// three controls has one. The tips are kept apart from the layout, so a control added or renamed
// there has to be followed up here by hand.
const std::vector<LayoutTip>& HistoryWindowTips()
{
    static const std::vector<LayoutTip> tips = {
        {"lstHistory", u"行をクリックすると、その時の図形と画面に戻ります"},
        {"cmdReplay", u"はじめから順に、速さに合わせてやり直します（Escで止まります）"},
        {"cmdCopy", u"履歴の行をクリップボードにコピーします"},
    };
    return tips;
}

// Offers one distance and a choice of axis, not three components; a slanting translation can be
// entered only through the three boxes of frmSetteiLayout. The checked x axis and the distance 1
// agree with the start values of gIdouX, gIdouY and gIdouZ (1, 0, 0). The count box starts at 1,
// although the stored gIdouCount starts at 0.
const WindowLayout& frmIdouLayout()
{
    static const WindowLayout layout{
        .name = "frmIdou",
        .title = u"平行移動",
        .twips = {0, 1000, 3555, 3615},
        .controls = {
            R::Checked(R::Option("optXjiku", u"ｘ軸方向", {360, 120, 1335, 375})),
            R::Option("optYjiku", u"ｙ軸方向", {360, 720, 1335, 375}),
            R::Option("optZjiku", u"ｚ軸方向", {360, 1320, 1335, 375}),
            R::Label("Label1", u"移動量", {240, 1920, 735, 255}),
            R::Box("txtKyori", u"1", {240, 2160, 1335, 405}, u"移動量"),
            R::CentredLabel("Label6", u"回数", {240, 2760, 615, 255}),
            R::Box("txtICount", u"1", {240, 3000, 1335, 405}, u"回数"),
            R::Button("cmdCancel", u"キャンセル", {2040, 600, 1335, 615}),
            R::Button("cmdSettei", u"設定", {2040, 1440, 1335, 615}),
            R::Button("cmdOK", u"ＯＫ", {2040, 2400, 1335, 615}),
        },
        .keys = {
            {.box = "txtKyori", .enter = "txtICount", .escape = "cmdCancel"},
            {.box = "txtICount", .enter = "cmdOK", .escape = "cmdCancel"},
        },
        .tabOrder = {"txtKyori", "txtICount", "cmdOK", "cmdSettei", "cmdCancel", "optXjiku", "optYjiku", "optZjiku"},
        .firstFocus = "txtKyori",
    };
    // Typing needs no mouse: the focus starts in txtKyori, Enter leads to txtICount and a second
    // Enter to cmdOK, while Esc in either box leads to cmdCancel. The tab order begins with the
    // same three controls and then adds the rest; the two labels are left out of it.
    return layout;
}

// The checked z axis matches the start value of the stored axis (0, 0, 1), but the angle box
// starts at 0 where gRotateAngle starts at 30. An angle left at 0 is one that AcceptRotation
// refuses. The option names optXjiku, optYjiku and optZjiku also occur in frmIdouLayout and
// frmTaishoLayout, so a control name identifies a control only together with its window.
const WindowLayout& frmRotateLayout()
{
    static const WindowLayout layout{
        .name = "frmRotate",
        .title = u"回転移動",
        .twips = {100, 1000, 3480, 3705},
        .controls = {
            R::Option("optXjiku", u"ｘ軸回り", {360, 120, 1215, 375}),
            R::Option("optYjiku", u"ｙ軸回り", {360, 720, 1215, 375}),
            R::Checked(R::Option("optZjiku", u"ｚ軸回り", {360, 1320, 1215, 375})),
            // The axis is chosen by the options only.
            R::Disabled(R::Box("txtValueX", u"0", {1800, 120, 1335, 405}, u"回転軸のｘ成分")),
            R::Disabled(R::Box("txtValueY", u"0", {1800, 480, 1335, 405}, u"回転軸のｙ成分")),
            R::Disabled(R::Box("txtValueZ", u"0", {1800, 840, 1335, 405}, u"回転軸のｚ成分")),
            R::Label("Label5", u"角度(度)", {240, 2040, 975, 255}),
            R::Box("txtAngle", u"0", {240, 2280, 1335, 405}, u"角度(度)"),
            R::CentredLabel("Label6", u"回数", {240, 2880, 615, 255}),
            R::Box("txtRCount", u"1", {240, 3120, 1335, 405}, u"回数"),
            R::Button("cmdCancel", u"キャンセル", {1800, 1320, 1335, 615}),
            R::Button("cmdSettei", u"設定", {1800, 2040, 1335, 615}),
            R::Button("cmdOK", u"ＯＫ", {1800, 2880, 1335, 615}),
        },
        .keys = {
            {.box = "txtAngle", .enter = "txtRCount", .escape = "cmdCancel"},
            {.box = "txtRCount", .enter = "cmdOK", .escape = "cmdCancel"},
        },
        .tabOrder = {"txtAngle", "txtValueX", "txtValueY", "txtValueZ", "txtRCount", "cmdCancel", "cmdSettei", "cmdOK", "optXjiku", "optYjiku", "optZjiku"},
        .firstFocus = "txtAngle",
    };
    // The Enter path goes from the angle to the count to cmdOK and passes over the three axis
    // boxes, which start disabled. They are still listed in the tab order, so their place there is
    // already fixed should they ever be enabled.
    return layout;
}

// A single factor stands for all three directions; different factors for x, y and z have their own
// boxes in frmSetteiLayout. The starting 0.8 equals the start value of gScaleX, gScaleY and
// gScaleZ. A factor of 1 changes nothing and is refused by AcceptScaling.
const WindowLayout& frmScaleLayout()
{
    static const WindowLayout layout{
        .name = "frmScale",
        .title = u"拡大・縮小",
        .twips = {100, 1000, 3855, 2925},
        .controls = {
            R::Label("Label2", u"倍率", {120, 960, 495, 375}),
            R::Box("txtBairitsu", u"0.8", {720, 960, 1575, 405}, u"倍率"),
            R::CentredLabel("Label5", u"回数", {120, 1800, 495, 255}),
            R::Box("txtScount", u"1", {720, 1800, 1575, 405}, u"回数"),
            R::Button("cmdCancel", u"キャンセル", {2400, 600, 1335, 495}),
            R::Button("cmdSettei", u"設定", {2400, 1320, 1335, 495}),
            R::Button("cmdOK", u"ＯＫ", {2400, 2040, 1335, 495}),
        },
        .keys = {
            {.box = "txtBairitsu", .enter = "txtScount", .escape = "cmdCancel"},
            {.box = "txtScount", .enter = "cmdOK", .escape = "cmdCancel"},
        },
        .tabOrder = {"txtBairitsu", "txtScount", "cmdCancel", "cmdSettei", "cmdOK"},
        .firstFocus = "txtBairitsu",
    };
    // With no options to choose from, the tab order is just the two boxes and the three buttons.
    // The count box is spelled txtScount, with a small c, unlike txtICount and txtRCount in the
    // other dialogs; the key rules and the tab order repeat that spelling.
    return layout;
}

// Unlike the translation, rotation and scaling dialogs it has no count box, just as StoreStep for
// an AxisReflection takes no count. The checked x axis matches the start value of the stored axis
// (1, 0, 0). The free axis starts as (1, 1, 1), the diagonal between the three axes, and its
// length does not matter for a reflection, only its direction.
const WindowLayout& frmTaishoLayout()
{
    static const WindowLayout layout{
        .name = "frmTaisho",
        .title = u"対称移動",
        .twips = {100, 1000, 4500, 3915},
        .controls = {
            R::Checked(R::Option("optXjiku", u"ｘ軸について対称", {120, 240, 2295, 375})),
            R::Option("optYjiku", u"ｙ軸について対称", {120, 1080, 2295, 375}),
            R::Option("optZjiku", u"ｚ軸について対称", {120, 1800, 2295, 375}),
            R::Option("optGenten", u"原点について対称", {120, 2520, 2295, 375}),
            R::Option("optFree", u"任意の軸に対称", {120, 3240, 2415, 375}),
            // The axis boxes take input for 任意の軸 only.
            R::Disabled(R::Box("Text1", u"1", {2640, 2400, 1695, 405}, u"軸のｘ成分")),
            R::Disabled(R::Box("Text2", u"1", {2640, 2880, 1695, 405}, u"軸のｙ成分")),
            R::Disabled(R::Box("Text3", u"1", {2640, 3360, 1695, 405}, u"軸のｚ成分")),
            R::Button("cmdCancel", u"キャンセル", {2880, 120, 1455, 495}),
            R::Button("cmdSettei", u"設定", {2880, 840, 1455, 495}),
            R::Button("cmdOk", u"ＯＫ", {2880, 1560, 1455, 495}),
        },
        .keys = {
            {.box = "Text1", .enter = "Text2", .escape = "cmdCancel"},
            {.box = "Text2", .enter = "Text3", .escape = "cmdCancel"},
            {.box = "Text3", .enter = "cmdOk", .escape = "cmdCancel"},
        },
        .tabOrder = {"Text1", "Text2", "Text3", "cmdCancel", "cmdSettei", "cmdOk", "optXjiku", "optYjiku", "optZjiku", "optGenten", "optFree"},
        .firstFocus = "cmdCancel",
    };
    // The focus starts on cmdCancel because the boxes that lead the tab order are disabled at
    // first and a disabled box cannot take it. Once they are enabled, Enter runs from Text1
    // through Text2 and Text3 to the OK button. That button is cmdOk here, with a small k, where
    // the other dialogs have cmdOK; the key rule and the tab order must keep the same spelling.
    return layout;
}

// Gathers the values of all four kinds of move and the composite run in one window. Text1 to Text3
// are the translation, Text4 to Text6 the rotation axis, Text7 to Text9 the scale factors and
// TextA to TextC the reflection axis; Text1 to Text3 mean something else in frmTaishoLayout. The
// boxes start empty, with no defaults written here. Mind the command labels: lblCmdI is the
// translation with the letter Ｔ, while the letter Ｉ belongs to lblCMDTaisho.
const WindowLayout& frmSetteiLayout()
{
    // The headings are white on their colours; each vector box has its axis letter on magenta to
    // its left, the letters one array Label4 numbered 0-2, 3-5, 9-11, 6-8 in box order; a click
    // on a command letter appends it to txtCMD.
    static const WindowLayout layout{
        .name = "frmSettei",
        .title = u"定数設定",
        .twips = {0, 0, 7245, 5385},
        .background = 0xFFFFFF,
        .controls = {
            R::Coloured(R::CentredLabel("lblIdouL", u"平行移動", {120, 120, 1095, 375}), 0x008000, 0xFFFFFF),
            R::Coloured(R::CentredLabel("lblRotateL", u"回転移動", {120, 1800, 1215, 375}), 0x008080, 0xFFFFFF),
            R::Coloured(R::CentredLabel("lblScaleL", u"拡大縮小", {120, 3720, 1215, 375}), 0x808000, 0xFFFFFF),
            R::Coloured(R::CentredLabel("Label5", u"対称移動", {3840, 120, 1215, 375}), 0x800000, 0xFFFFFF),
            R::Coloured(R::CentredLabel("Label2", u"連続変形", {3840, 3000, 1215, 375}), 0x004040, 0xFFFFFF),
            R::Coloured(R::Label("Label4_0", u"ｘ", {1440, 120, 255, 375}), 0xFF00FF),
            R::Box("Text1", u"", {1800, 120, 1815, 405}, u"平行移動のｘ"),
            R::Coloured(R::Label("Label4_1", u"ｙ", {1440, 600, 255, 375}), 0xFF00FF),
            R::Box("Text2", u"", {1800, 600, 1815, 405}, u"平行移動のｙ"),
            R::Coloured(R::Label("Label4_2", u"ｚ", {1440, 1080, 255, 375}), 0xFF00FF),
            R::Box("Text3", u"", {1800, 1080, 1815, 405}, u"平行移動のｚ"),
            R::Coloured(R::Label("Label4_3", u"ｘ", {1440, 1800, 255, 375}), 0xFF00FF),
            R::Box("Text4", u"", {1800, 1800, 1815, 405}, u"回転軸のｘ"),
            R::Coloured(R::Label("Label4_4", u"ｙ", {1440, 2280, 255, 375}), 0xFF00FF),
            R::Box("Text5", u"", {1800, 2280, 1815, 405}, u"回転軸のｙ"),
            R::Coloured(R::Label("Label4_5", u"ｚ", {1440, 2760, 255, 375}), 0xFF00FF),
            R::Box("Text6", u"", {1800, 2760, 1815, 405}, u"回転軸のｚ"),
            R::Coloured(R::Label("Label4_9", u"ｘ", {1440, 3720, 255, 375}), 0xFF00FF),
            R::Box("Text7", u"", {1800, 3720, 1815, 405}, u"拡大率のｘ"),
            R::Coloured(R::Label("Label4_10", u"ｙ", {1440, 4200, 255, 375}), 0xFF00FF),
            R::Box("Text8", u"", {1800, 4200, 1815, 405}, u"拡大率のｙ"),
            R::Coloured(R::Label("Label4_11", u"ｚ", {1440, 4680, 255, 375}), 0xFF00FF),
            R::Box("Text9", u"", {1800, 4680, 1815, 405}, u"拡大率のｚ"),
            R::Coloured(R::Label("Label4_6", u"ｘ", {3960, 840, 255, 375}), 0xFF00FF),
            R::Box("TextA", u"", {4320, 840, 1335, 405}, u"対称軸のｘ"),
            R::Coloured(R::Label("Label4_7", u"ｙ", {3960, 1440, 255, 375}), 0xFF00FF),
            R::Box("TextB", u"", {4320, 1440, 1335, 405}, u"対称軸のｙ"),
            R::Coloured(R::Label("Label4_8", u"ｚ", {3960, 2040, 255, 375}), 0xFF00FF),
            R::Box("TextC", u"", {4320, 2040, 1335, 405}, u"対称軸のｚ"),
            R::Label("Label3", u"角度（度）", {120, 2640, 1215, 375}),
            R::Box("txtRAngle", u"", {120, 2880, 1215, 405}, u"回転の角度"),
            R::CentredLabel("Label1", u"回数", {3960, 3600, 615, 255}),
            R::Box("txtNrepeat", u"", {3960, 3840, 1335, 405}, u"連続変形の回数"),
            R::Label("Label6", u"コマンド", {3960, 4440, 1335, 255}),
            R::Box("txtCMD", u"", {3960, 4680, 1335, 405}, u"連続変形のコマンド"),
            R::Button("cmdCancel", u"キャンセル", {5760, 840, 1335, 495}),
            R::Button("cmdSettei", u"設定", {5760, 1560, 1335, 495}),
            R::Button("cmdOK", u"ＯＫ", {5760, 2280, 1335, 495}),
            R::Coloured(R::CentredClickLabel("lblCmdI", u"平行移動［Ｔ］", {5400, 3360, 1695, 375}), 0xFFFF00),
            R::Coloured(R::CentredClickLabel("lblCmdR", u"回転移動［Ｒ］", {5400, 3840, 1695, 375}), 0xFF0000),
            R::Coloured(R::CentredClickLabel("lblCmdS", u"拡大縮小［Ｓ］", {5400, 4320, 1695, 375}), 0x00FFFF),
            R::Coloured(R::ClickLabel("lblCMDTaisho", u"対称移動  [Ｉ]", {5400, 4800, 1695, 375}), 0x80FF80),
        },
        // Enter runs along the parameters and back to the first.
        .keys = {
            {.box = "Text1", .enter = "Text2"},
            {.box = "Text2", .enter = "Text3"},
            {.box = "Text3", .enter = "Text4"},
            {.box = "Text4", .enter = "Text5"},
            {.box = "Text5", .enter = "Text6"},
            {.box = "Text6", .enter = "txtRAngle"},
            {.box = "txtRAngle", .enter = "Text7"},
            {.box = "Text7", .enter = "Text8"},
            {.box = "Text8", .enter = "Text9"},
            {.box = "Text9", .enter = "TextA"},
            {.box = "TextA", .enter = "TextB"},
            {.box = "TextB", .enter = "TextC"},
            {.box = "TextC", .enter = "Text1"},
            {.box = "txtCMD", .enter = "cmdOK", .escape = "cmdCancel"},
            {.box = "txtNrepeat", .enter = "cmdOK", .escape = "cmdCancel"},
        },
        .tabOrder = {"txtCMD", "txtNrepeat", "cmdCancel", "cmdSettei", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "txtRAngle", "TextA", "TextB", "TextC", "cmdOK"},
        .firstFocus = "txtCMD",
    };
    // The Enter ring holds thirteen boxes, with txtRAngle between the axis and the scale factors,
    // whereas the tab order puts it after Text9. The ring's boxes have no Esc rule; only txtCMD
    // and txtNrepeat have one, and their Enter leads to cmdOK instead of onward. A box added to
    // the ring needs two changes, its own row and the enter of the box before it, or the ring
    // skips it.
    return layout;
}

// The three coordinate boxes form a closed Enter ring, and enterFirst names the button that acts
// before the focus moves on. For the vertex (1, 2, 3), Enter after 1 works cmdDainyu and goes to
// TextY, after 2 the same and to TextZ, and after 3 the same and back to TextX. Without
// enterFirst, Enter would only move on and leave the typed number waiting for 代入.
const WindowLayout& frmEditLayout()
{
    static const WindowLayout layout{
        .name = "frmEdit",
        .title = u"頂点の座標",
        .twips = {100, 100, 5610, 5190},
        .controls = {
            R::List("lstChouten", u"頂点の一覧", {120, 120, 3735, 2190}),
            R::Label("Label1", u"結線コマンド", {120, 2400, 1455, 255}),
            R::Box("txtWire", u"", {120, 2640, 5295, 495}, u"結線コマンド"),
            R::Label("Label2", u"頂点", {120, 3360, 495, 255}),
            R::Label("lblChouten", u"", {720, 3360, 495, 255}, u"選んだ頂点"),
            R::Label("Label3", u"Ｘ", {240, 3840, 255, 255}),
            R::Box("TextX", u"", {600, 3720, 1935, 405}, u"頂点のＸ座標"),
            R::Label("Label4", u"Ｙ", {240, 4320, 255, 375}),
            R::Box("TextY", u"", {600, 4200, 1935, 405}, u"頂点のＹ座標"),
            R::Label("Label5", u"Ｚ", {240, 4800, 255, 375}),
            R::Box("TextZ", u"", {600, 4680, 1935, 405}, u"頂点のＺ座標"),
            R::Button("cmdApend", u"追加", {2760, 3240, 855, 390}),
            R::Button("cmdDelete", u"削除", {2760, 3720, 855, 375}),
            R::Button("cmdDainyu", u"代入", {2760, 4200, 855, 375}),
            R::Button("cmdClear", u"クリア", {2760, 4680, 855, 375}),
            R::Button("cmdInsert", u"挿入", {3960, 3720, 975, 375}),
            R::Button("cmdCancel", u"キャンセル", {4200, 480, 1215, 495}),
            R::Button("cmdSettei", u"設定", {4200, 1200, 1215, 495}),
            R::Button("cmdOK", u"OK", {4200, 1920, 1215, 495}),
        },
        // x Enter y Enter z Enter types a vertex: each Enter stores the box's coordinate.
        .keys = {
            {.box = "txtWire", .enter = "TextX"},
            {.box = "TextX", .enter = "TextY", .escape = "cmdCancel", .enterFirst = "cmdDainyu"},
            {.box = "TextY", .enter = "TextZ", .escape = "cmdCancel", .enterFirst = "cmdDainyu"},
            {.box = "TextZ", .enter = "TextX", .escape = "cmdCancel", .enterFirst = "cmdDainyu"},
        },
        .tabOrder = {"cmdOK", "txtWire", "cmdCancel", "lstChouten", "TextX", "TextY", "TextZ", "cmdDainyu", "cmdApend", "cmdDelete", "cmdClear", "cmdSettei", "cmdInsert"},
        .firstFocus = "cmdOK",
    };
    // txtWire leads into the ring at TextX but is not part of it, and it has neither an Esc rule
    // nor an enterFirst. lblChouten starts with no text, so it is given a separate description,
    // 選んだ頂点, to be known by. The focus starts on cmdOK, not in a box, so a coordinate has to be
    // chosen by mouse or Tab before typing.
    return layout;
}

// Colours are written red first: 0xC0C0FF is light blue only when read as 0xRRGGBB, and would be a
// light red in the blue-first order of a Windows COLORREF. Each picture touches its button: Image2
// starts at 5520 and is 480 wide, so it ends at 6000, where cmdOK begins, at the same height. Move
// the two together.
const WindowLayout& frmLoadLayout()
{
    // The captions on light blue, the name's on light green; the pictures act as the buttons
    // beside them.
    static const WindowLayout layout{
        .name = "frmLoad",
        .title = u"読み込み",
        .twips = {1005, 765, 7890, 4680},
        .controls = {
            R::Coloured(R::Label("Label1", u"ドライブ：", {240, 120, 2295, 255}), 0xC0C0FF),
            R::DropDown("Drive1", u"ドライブ", {240, 360, 2295, 390}),
            R::Coloured(R::Label("Label2", u"ディレクトリ：", {240, 960, 2295, 255}), 0xC0C0FF),
            R::List("Dir1", u"ディレクトリの一覧", {240, 1200, 2295, 3330}),
            R::Coloured(R::Label("Label3", u"日付：　　時間：　サイズ：", {3000, 120, 4095, 255}), 0xC0C0FF),
            R::FieldLabel("lblFileSpec", u"ファイルの日付、時間、サイズ", {3000, 360, 4095, 375}),
            R::Coloured(R::Label("Label4", u"ファイル：", {3000, 960, 1935, 255}), 0xC0C0FF),
            R::List("File1", u"ファイルの一覧", {3000, 1200, 1935, 3270}),
            R::Coloured(R::Label("Label5", u"パス：", {5160, 960, 2415, 255}), 0xC0C0FF),
            R::FieldLabel("lblPath", u"今のディレクトリ", {5160, 1200, 2415, 375}),
            R::Coloured(R::Label("Label7", u"パターン：", {5160, 1680, 2415, 255}), 0xC0C0FF),
            R::List("lstPattern", u"ファイルのパターン", {5160, 1920, 2415, 570}),
            R::Coloured(R::Label("Label6", u"読み込みファイル名：", {5160, 2520, 2415, 255}), 0xC0FFC0),
            R::Box("txtFileName", u"", {5160, 2760, 2415, 405}, u"読み込みファイル名："),
            R::Image("Image2", u"ＯＫ", {5520, 3240, 480, 480}, "ok"),
            R::Button("cmdOK", u"ＯＫ", {6000, 3240, 1335, 495}),
            R::Image("Image1", u"キャンセル", {5520, 3960, 480, 480}, "cancel"),
            R::Button("cmdCancel", u"キャンセル", {6000, 3960, 1335, 495}),
        },
        .keys = {
            {.box = "txtFileName", .enter = "cmdOK", .escape = "cmdCancel", .enterWhenEmpty = "cmdCancel", .selectsAll = false},
            {.box = "File1", .enter = "cmdOK", .escape = "cmdCancel", .selectsAll = false},
        },
        .tabOrder = {"txtFileName", "File1", "cmdCancel", "Drive1", "Dir1", "cmdOK", "lstPattern"},
        .firstFocus = "txtFileName",
    };
    // Enter in the name box depends on its content: with a name it leads to cmdOK, with nothing
    // typed to cmdCancel, so an empty name is not sent on to loading. The file list has a key rule
    // too, although the member is called box, so a file can be taken from the list by Enter. The
    // pictures are left out of the tab order because the buttons beside them do the same.
    return layout;
}

// The left edge is -105, seven pixels at 96 dpi, so the rectangle's numbers have to stay signed.
// Much resembles frmLoadLayout, but the label names are dealt out differently: the drive caption
// is Label2 here and Label1 there, and Label6 captions the patterns here but the file name there.
// Rows copied from one to the other therefore need their names checked.
const WindowLayout& frmSaveLayout()
{
    // The captions on light pink, the name's on light green.
    static const WindowLayout layout{
        .name = "frmSave",
        .title = u"保　存",
        .twips = {-105, 1065, 8430, 4650},
        .background = 0xFFFFFF,
        .controls = {
            R::Coloured(R::Label("Label2", u"ドライブ：", {120, 120, 2535, 255}), 0xFFC0FF),
            R::DropDown("Drive1", u"ドライブ", {120, 360, 2535, 390}),
            R::Coloured(R::Label("Label3", u"ディレクトリ：", {120, 960, 2535, 255}), 0xFFC0FF),
            R::List("Dir1", u"ディレクトリの一覧", {120, 1200, 2535, 3330}),
            R::Coloured(R::Label("Label5", u"日付：　　時間：　サイズ：", {2880, 120, 5175, 255}), 0xFFC0FF),
            R::FieldLabel("lblFileSpec", u"ファイルの日付、時間、サイズ", {2880, 360, 5175, 375}),
            R::Coloured(R::Label("lblFile", u"ファイル：", {2880, 960, 2415, 255}), 0xFFC0FF),
            R::List("File1", u"ファイルの一覧", {2880, 1200, 2415, 3270}),
            R::Coloured(R::Label("Label4", u"パス：", {5640, 960, 2415, 255}), 0xFFC0FF),
            R::FieldLabel("lblPath", u"今のディレクトリ", {5640, 1200, 2415, 375}),
            R::Coloured(R::Label("Label6", u"パターン：", {5640, 1680, 2415, 255}), 0xFFC0FF),
            R::List("lstPattern", u"ファイルのパターン", {5640, 1920, 2415, 570}),
            R::Coloured(R::Label("Label1", u"保存ファイル名：", {5640, 2640, 2415, 255}), 0xC0FFC0),
            R::Box("txtFileName", u"", {5640, 2880, 2415, 405}, u"保存ファイル名："),
            R::Image("Image2", u"Ｏ　Ｋ", {5880, 3360, 480, 480}, "ok"),
            R::Button("cmdOK", u"Ｏ　Ｋ", {6360, 3360, 1335, 495}),
            R::Image("Image1", u"キャンセル", {5880, 3960, 480, 480}, "cancel"),
            R::Button("cmdCancel", u"キャンセル", {6360, 3960, 1335, 495}),
        },
        .keys = {
            {.box = "txtFileName", .enter = "cmdOK", .escape = "cmdCancel", .enterWhenEmpty = "cmdCancel", .selectsAll = false},
        },
        .tabOrder = {"txtFileName", "cmdCancel", "cmdOK", "Drive1", "Dir1", "File1", "lstPattern"},
        .firstFocus = "txtFileName",
    };
    // Only the name box has a key rule. File1 has none here, unlike in frmLoadLayout, so Enter in
    // the list is not tied to cmdOK, which would save under the name of an existing file. An empty
    // name leads to cmdCancel, as when loading.
    return layout;
}

// The text fills nearly the whole width, 7815 of 7830, with the four buttons in a row beneath it.
// The focus starts on cmdReturn, so the window can be left at once from the keyboard, and the text
// comes next in the tab order.
const WindowLayout& frmHelpLayout()
{
    // Esc in the text goes to 戻る.
    static const WindowLayout layout{
        .name = "frmHelp",
        .title = u"使　い　方",
        .twips = {1200, 800, 7830, 4770},
        .background = 0xC0FFC0,
        .controls = {
            R::TextView("txtHelp", u"使い方の説明", {0, 0, 7815, 4335}),
            R::Button("cmdReturn", u"戻る", {120, 4320, 1215, 375}),
            R::Button("cmdUsage", u"はじめに", {2520, 4320, 1215, 390}),
            R::Button("cmdLearn", u"学習の仕方", {4080, 4320, 1335, 390}),
            R::Button("cmdEditCW", u"図形の編集", {5760, 4320, 1455, 375}),
        },
        .keys = {
            {.box = "txtHelp", .escape = "cmdReturn", .selectsAll = false},
        },
        .tabOrder = {"cmdReturn", "txtHelp", "cmdUsage", "cmdLearn", "cmdEditCW"},
        .firstFocus = "cmdReturn",
    };
    // The one key rule gives only an Esc target, so Enter has none in the text. selectsAll is
    // switched off, as for the file names, since the help is there to be read and not to be typed
    // over.
    return layout;
}

// clang-format on
