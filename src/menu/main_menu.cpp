/*
 * Holds two constant tables, the main window's actions and its controls' tooltips, and looks an
 * action up by name. BuildEntries walks the action table from top to bottom and sorts the rows by
 * their place, so row order becomes the order within a menu. PageKeys takes its keys from a row,
 * and ControlTipText passes on the action names that a control tip lists. These names are plain
 * strings compared at run time, so a renamed row must be renamed wherever its name is written,
 * such as in BuildEntries, GroupOf and the tips below.
 */
#include "menu/main_menu.h"

#include <cstring>

// Some rows also mark positions for BuildEntries: 速さ is placed after actPaceSlow, 練習問題 after
// actOneMove and 表示倍率 just before actFullScreen. Moving one of these rows moves a submenu, and a
// check row added below actOneMove would land after the exercises. actDrawFigure is lifted out to
// follow the lesson moves, wherever its row stands. A row in no named group of GroupOf, such as
// actExerciseSheet, stays with the entry before it, with no line between. A pageKey replaces the
// whole key list in PageKeys, so actShowPeriod gives only Ctrl+Alt+Shift+N there.
const std::vector<MainActionRow>& MainActionTable()
{
    // clang-format off
    static const std::vector<MainActionRow> rows = {
        {"actUndo", "元に戻す", {{nullptr, StandardKey::Undo}, {"Ctrl+Z"}}, "最後の操作を取り消して、図形と画面をその前に戻します", ActionPlace::Menu},
        {"actRedo", "やり直し", {{"Ctrl+Y"}, {"Ctrl+Shift+Z"}, {nullptr, StandardKey::Redo}}, "取り消した操作の結果をもう一度表示します", ActionPlace::Menu},
        {"actHistory", "履歴", {{"Ctrl+H"}}, "これまでの操作の一覧を開きます", ActionPlace::Menu},
        {"actPrint", "印刷…", {{nullptr, StandardKey::Print}, {"Ctrl+P"}}, "図形の題名・図・操作・頂点の表を1ページに印刷します", ActionPlace::Menu},
        {"actExerciseSheet", "練習問題のプリント…", {}, "選んだ移動の問題を seed から作り、方眼・問題・解答らんのページと答えのページを印刷します", ActionPlace::Menu},
        {"actPaceFast", "速い", {}, "待たずに続けて描きます", ActionPlace::PaceMenu},
        {"actPaceNormal", "ふつう", {}, "描くたびに0.3秒待ちます", ActionPlace::PaceMenu},
        {"actPaceSlow", "ゆっくり", {}, "描くたびに1秒待ちます", ActionPlace::PaceMenu},
        {"actShowMotion", "動きを見せる", {{"Ctrl+Shift+Y"}}, "動かすたびに、図形がもとの位置から移った位置まで動くようすを約1秒かけて見せます（速さがふつう・ゆっくりならもっとゆっくり。Esc で止まります）", ActionPlace::CheckMenu},
        {"actJoinPoints", "対応する点を結ぶ", {{"Ctrl+Shift+L"}}, "動かすたびに、前の位置の頂点と今の頂点を緑の点線で結びます", ActionPlace::CheckMenu},
        {"actPrimeNames", "頂点の名前に ′", {}, "動かした図形の頂点の名前を A′, B′, … にします（頂点の名前を付けるとき）", ActionPlace::CheckMenu},
        {"actShowPeriod", "もとに戻る回数", {{"Ctrl+Shift+N"}}, "続けて動かしたとき、何回でもとの位置に戻ったかを表示します", ActionPlace::CheckMenu, "Ctrl+Alt+Shift+N"},
        {"actPreviewMove", "動かす前に見る", {{"Ctrl+Shift+K"}}, "点や直線を決めて移動の画面を開いている間、移動したあとの図形をうすい紫の点線で先に見せます。２次元表示では中心や直線の点をドラッグして動かせます", ActionPlace::CheckMenu},
        {"actOneMove", "1 回の移動でいうと", {{"Ctrl+Shift+O"}}, "動かすたびに、読み込んだときの位置から今の位置への動きを一つの移動で言い表して、青い欄に書きます", ActionPlace::CheckMenu},
        {"actExerciseTranslation", "平行移動", {}, "灰色の図形に平行移動で重ねる問題を出します", ActionPlace::ExerciseMenu},
        {"actExerciseRotation", "回転移動", {}, "灰色の図形に回転移動で重ねる問題を出します", ActionPlace::ExerciseMenu},
        {"actExerciseReflection", "対称移動", {}, "灰色の図形に対称移動で重ねる問題を出します", ActionPlace::ExerciseMenu},
        {"actExerciseMixed", "いろいろ", {{"Ctrl+Shift+E"}}, "二つの移動を続けて重ねる問題を出します", ActionPlace::ExerciseMenu},
        {"actShowAnswer", "答えを見る", {{"Ctrl+Shift+A"}}, "問題の図形をつくった移動を行って見せます", ActionPlace::ExerciseMenu},
        {"actStopExercise", "練習をやめる", {}, "灰色の図形を消して練習を終わります", ActionPlace::ExerciseMenu},
        {"actGrid", "方眼", {{"Ctrl+Shift+G"}}, "座標に1目もりごとの方眼を薄い灰色で描きます", ActionPlace::ViewCheck},
        {"actWideView", "広く表示", {{"Ctrl+Shift+H"}}, "座標を半分の縮尺で描き、x を -20 から 20 まで表示します", ActionPlace::ViewCheck},
        {"actMoreTurns", "45°・60°・120° の回転も", {}, "いろいろの問題に 45°・60°・120° の回転移動も出します（頂点が方眼の点からはずれます）", ActionPlace::ExerciseCheckMenu},
        {"actCopy", "図をコピー", {{nullptr, StandardKey::Copy}}, "座標の図をクリップボードにコピーします", ActionPlace::Menu},
        {"actExport", "図を保存…", {{"Ctrl+E"}}, "座標の図を PNG・SVG・PDF のファイルに保存します", ActionPlace::Menu},
        {"actZoomIn", "拡大", {{nullptr, StandardKey::ZoomIn}, {"Ctrl++"}, {"Ctrl+="}}, "画面を一段大きく表示します", ActionPlace::ZoomMenu},
        {"actZoomOut", "縮小", {{nullptr, StandardKey::ZoomOut}, {"Ctrl+-"}}, "画面を一段小さく表示します", ActionPlace::ZoomMenu},
        {"actZoomReset", "100 % に戻す", {{"Ctrl+0"}}, "画面をもとの大きさで表示します", ActionPlace::ZoomMenu},
        {"actFullScreen", "全画面表示", {{"F11"}, {nullptr, StandardKey::FullScreen}}, "画面いっぱいに表示します。F11 か Esc で戻ります", ActionPlace::Menu},
        {"actLeaveFullScreen", "全画面表示をやめる", {{"Esc"}}, "全画面表示からもとの表示に戻ります", ActionPlace::KeysOnly},
        {"actHelp", "使い方", {{nullptr, StandardKey::HelpContents}, {"F1"}}, "使い方の説明を表示します", ActionPlace::KeysOnly},
        {"actLoad", "LOAD", {{nullptr, StandardKey::Open}}, "図形ファイルを読み込みます", ActionPlace::KeysOnly},
        {"actSave", "SAVE", {{nullptr, StandardKey::Save}}, "図形をファイルに保存します", ActionPlace::KeysOnly},
        {"actQuit", "終了", {{nullptr, StandardKey::Quit}, {"Ctrl+Q"}}, "プログラムを終了します", ActionPlace::KeysOnly},
        {"actMenu", "メニュー", {{"Menu"}, {"Shift+F10"}}, "メニューを開きます", ActionPlace::KeysOnly},
        {"actMoveByVector", "ベクトルで平行移動…", {{"Ctrl+Shift+T"}}, "x・y・z 方向の量を指定して、一度に平行移動します", ActionPlace::MoveMenu, "Ctrl+Alt+Shift+T"},
        {"actTurnAboutCentre", "点を中心に回転…", {{"Ctrl+Shift+R"}}, "回転の中心と角度を指定して回転移動します。２次元表示では座標をクリックして中心を決められます", ActionPlace::MoveMenu},
        {"actReflectInLine", "直線について対称…", {{"Ctrl+Shift+M"}}, "直線上の2点を指定して、その直線について対称移動します。２次元表示では座標をクリックして点を決められます", ActionPlace::MoveMenu},
        {"actReflectInPoint", "点について対称…", {{"Ctrl+Shift+P"}}, "対称の中心を指定して点対称移動します。２次元表示では座標をクリックして中心を決められます", ActionPlace::MoveMenu},
        {"actScaleFromCentre", "点を中心に拡大縮小…", {{"Ctrl+Shift+D"}}, "中心と倍率を指定して拡大縮小します。２次元表示では座標をクリックして中心を決められます", ActionPlace::MoveMenu},
        {"actDrawFigure", "図形をかく", {{"Ctrl+Shift+F"}}, "２次元表示で座標をクリックして頂点を決め、新しい図形をかきます。最初の頂点をクリックして閉じるか Enter で終わり、Esc でやめます", ActionPlace::Menu},
    };
    // clang-format on
    return rows;
}

// Compares whole names, case included, so "actZoom" does not find actZoomIn. name must not be
// null, since strcmp reads it. The zoom steps' own names, such as actZoom125, have no row and give
// null, so the result is tested before use, as GroupOf and MenuTextRoom do. The pointer stays
// valid until the program ends, because it points into a static table that does not change.
const MainActionRow* FindMainAction(const char* name)
{
    // With a name entered twice the first row would win and the second would not be found here.
    for (const MainActionRow& row : MainActionTable())
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

// ControlTipText splits the third field at blanks and asks keyOf for each name: with Ctrl+C for
// actCopy and Ctrl+E for actExport, pctCood's text ends in "（Ctrl+C、Ctrl+E）". A null there leaves
// the text without brackets, but the tip itself must not be null, as a string is built from it.
// cmdHelp and imgHelp have separate rows with the same text, so a change to one does not reach the
// other.
const std::vector<ControlTip>& MainControlTips()
{
    // Tooltips of the main window's controls (the formula panel has none: a screen reader speaks
    // its lines, and an empty panel would speak the tooltip instead).
    // clang-format off
    static const std::vector<ControlTip> tips = {
    {"lblZukei", "クリックすると図形を表示し直します", nullptr},
    {"lstZukei", "表示する図形を選びます", nullptr},
    {"hsbTangen", "図形の一覧の幅を変えます", nullptr},
    {"cmdIdou", "移動の量を指定して図形を平行移動します", nullptr},
    {"cmdRotate", "軸と角度を指定して図形を回転移動します", nullptr},
    {"cmdTaisho", "軸を指定して図形を対称移動します", nullptr},
    {"cmdScale", "倍率を指定して図形を拡大縮小します", nullptr},
    {"cmdFukugou", "変形を組み合わせて続けて行います", nullptr},
    {"cmdSenClear", "座標の図を消します", nullptr},
    {"cmdReset", "図形を読み込んだときの形に戻します", nullptr},
    {"cmdHelp", "使い方の説明を表示します", "actHelp"},
    {"cmdEnd", "プログラムを終了します（確認があります）", "actQuit"},
    {"cmdDispAll", "座標を消して図形を表示し直します", nullptr},
    {"cmdChouten", "図形の頂点と線を編集します", nullptr},
    {"cmdLoad", "図形ファイルを読み込みます", "actLoad"},
    {"cmdSave", "図形をファイルに保存します", "actSave"},
    {"imgIdou", "前と同じ量でもう一度平行移動します", nullptr},
    {"imgRotate", "前と同じ軸と角度で回転移動します", nullptr},
    {"Image2", "対称移動の絵です", nullptr},
    {"imgScale", "前と同じ倍率で拡大縮小します", nullptr},
    {"imgTaisho", "連続変形の絵です", nullptr},
    {"imgSenClear", "座標の図を消します", nullptr},
    {"imgAllClear", "リセットの絵です", nullptr},
    {"imgHelp", "使い方の説明を表示します", "actHelp"},
    {"imgEnd", "プログラムを終了します（確認があります）", "actQuit"},
    {"imgDispAll", "座標を消して図形を表示し直します", nullptr},
    {"imgZahyo", "編集の絵です", nullptr},
    {"Image1", "読み込みの絵です", nullptr},
    {"Image3", "保存の絵です", nullptr},
    {"pctCood", "図形を表示します。右クリックかメニューキーで図をコピー・図を保存などのメニューが出ます", "actCopy actExport"},
    };
    // clang-format on
    return tips;
}
