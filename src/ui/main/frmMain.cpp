#include "ui/main/frmMain.h"

#include "desktop_platform/qt_text.h"
#include "display/display_areas.h"
#include "display/formula_panel.h"
#include "geometry/report_line.h"
#include "model/figure_file.h"
#include "model/figure_index.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "program/start_up.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/dialogs/frmEdit.h"
#include "ui/dialogs/frmHelp.h"
#include "ui/dialogs/frmIdou.h"
#include "ui/dialogs/frmLoad.h"
#include "ui/dialogs/frmRotate.h"
#include "ui/dialogs/frmSave.h"
#include "ui/dialogs/frmScale.h"
#include "ui/dialogs/frmSettei.h"
#include "ui/dialogs/frmTaisho.h"
#include "ui/main/figure_command.h"
#include "ui/main/history_window.h"
#include "ui/main/lessons.h"
#include "ui/main/main_actions.h"
#include "ui/main/pace_setting.h"
#include "ui/main/picture_output.h"
#include "ui/main/print_preview_loader.h"
#include "ui/main/print_worksheet.h"
#include "ui/main/worksheet.h"
#include "ui/main/zoom.h"
#include "view/display_state.h"
#include "widgets/accessible_window.h"
#include "widgets/choice_list.h"
#include "widgets/clickable_image.h"
#include "widgets/event_pump.h"
#include "widgets/icon_pixmap.h"
#include "widgets/modal.h"
#include "widgets/option_group.h"
#include "widgets/picture_area.h"
#include "widgets/place.h"
#include "widgets/twips.h"
#include "widgets/zoom_style.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUndoStack>

namespace {

// Commands given while a drawing is in progress are ignored.
bool Busy() { return DrawingInProgress::Active(); }

// A hundred entries; each holds two snapshots of at most a short display list or one compressed
// image per picture (see PictureSnapshot), so the history stays small however long the session.
constexpr int kUndoLimit = 100;

// The window's client area; full screen centres it.
constexpr QSize kWindowTwips(9600, 5640);
// The figure list at its narrowest; hsbTangen widens it.
constexpr QRect kListTwips(120, 240, 2295, 2190);

// p with every colour set, so that a widget keeps it instead of taking its parent's.
QPalette ExplicitPalette(QPalette p)
{
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            p.setBrush(group, r, p.brush(group, r));
        }
    return p;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    AnnounceAsWindow(this);
    setWindowTitle(QStringLiteral("Tessaro  Version 1.00　　Orvanda"));
    setWindowIcon(WindowIcon(QStringLiteral(":/icons/window.svg")));
    SetTwipsWindow(this, kWindowTwips, QPoint(0, 0));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    BuildControls();
    lessons_ = std::make_unique<Lessons>(*this, *pctCood);
    // clang-format off
    MainHandlers handlers{.undo = [this] { Undo(); },
                          .redo = [this] { Redo(); },
                          .showHistory = [this] { ShowHistoryWindow(); },
                          .print = [this] { PreviewPrint(); },
                          .paceFast = [this] { ChoosePace(Pace::Fast); },
                          .paceNormal = [this] { ChoosePace(Pace::Normal); },
                          .paceSlow = [this] { ChoosePace(Pace::Slow); },
                          .copy = [this] { CopyToClipboard(); },
                          .exportPicture = [this] { ExportToFile(); },
                          .zoomIn = [this] { ZoomIn(); },
                          .zoomOut = [this] { ZoomOut(); },
                          .resetZoom = [this] { ResetZoom(); },
                          .fullScreen = [this] { ToggleFullScreen(); },
                          .leaveFullScreen = [this] { LeaveFullScreen(); },
                          .help = [this] { cmdHelp_Click(); },
                          .load = [this] { cmdLoad_Click(); },
                          .save = [this] { cmdSave_Click(); },
                          .quit = [this] { cmdEnd_Click(); },
                          .openMenu = [this] { OpenContextMenu(); },
                          .zoomTo = [this](int percent) { ShowZoom(percent); }};
    // clang-format on
    lessons_->AddHandlers(handlers);
    actions_ = std::make_unique<MainActions>(*this, handlers);
    // Built at a zoom chosen before it existed: the fonts and pictures follow it too.
    ApplyZoom(this);

    history_ = new QUndoStack(this);
    history_->setUndoLimit(kUndoLimit);
    connect(history_, &QUndoStack::indexChanged, this, [this] { ShowRestoredStates(); });
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(history_, signal, this, [this] { ShowUndoTexts(); });
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(history_, signal, this, [this] { ShowUndoTexts(); });
    lessons_->Attach(*history_, *actions_);
    ShowUndoTexts();
}

frmMain::~frmMain()
{
    // Without the window's option the discs are drawn.
    SetDiscsSelected(true);
    // The history goes before the actions whose texts it updates.
    historyWindow_.reset();
    delete history_;
}

void frmMain::BuildControls()
{
    struct Option {
        QRadioButton* frmMain::*member;
        ControlRow control;
    };
    struct Frame {
        const char* name;
        const char* caption;
        QRect twips;
        Option options[2];
    };
    struct Area {
        PictureArea* frmMain::*member;
        PictureArea* (*create)(QWidget* parent);
        QPoint twips; // its size is its own
        const char* description;
    };
    // clang-format off
    static const ControlRow heading = {"lblZukei", "図形ファイル", {120, 0, 2055, 255}, &frmMain::lblZukei_Click};
    static const Frame frames[] = {
        {"Frame1", "表示モード", {120, 2760, 2295, 735},
         {{&frmMain::opt2D, {"opt2D", "２次元表示", {120, 360, 975, 270}, &frmMain::opt2D_Click}},
          {&frmMain::opt3D, {"opt3D", "３次元表示", {1200, 360, 975, 270}, &frmMain::opt3D_Click}}}},
        {"Frame2", "頂点の名前", {2520, 240, 2055, 735},
         {{&frmMain::optNameOn, {"optNameOn", "付ける", {120, 360, 1095, 270}, &frmMain::optNameOn_Click}},
          {&frmMain::optNameOff, {"optNameOff", "なし", {1200, 360, 735, 270}, &frmMain::optNameOff_Click}}}},
        {"frmClear", "前の図形", {2520, 960, 2055, 735},
         {{&frmMain::optClear, {"optClear", "消す", {120, 360, 735, 270}, &frmMain::optClear_Click}},
          {&frmMain::optNotClear, {"optNotClear", "残す", {1200, 360, 735, 270}, &frmMain::optNotClear_Click}}}},
        {"Frame3", "頂点の丸", {2520, 1800, 2055, 735},
         {{&frmMain::optMaruOn, {"optMaruOn", "付ける", {120, 360, 1095, 270}, &frmMain::optMaruOn_Click}},
          {&frmMain::optMaruoff, {"optMaruoff", "なし", {1200, 360, 735, 270}, &frmMain::optMaruoff_Click}}}},
    };
    static const ControlRow list = {"lstZukei", "図形の一覧", kListTwips, &frmMain::lstZukei_Click};
    static const ControlRow width = {"hsbTangen", "図形の一覧の幅", {120, 2400, 2295, 270}, &frmMain::hsbTangen_Change};
    static const ControlRow buttons[] = {
        {"cmdIdou", "平行移動", {3360, 2640, 1215, 495}, &frmMain::cmdIdou_Click},
        {"cmdRotate", "回転移動", {3360, 3240, 1215, 495}, &frmMain::cmdRotate_Click},
        {"cmdTaisho", "対称移動", {3360, 3840, 1215, 495}, &frmMain::cmdTaisho_Click},
        {"cmdScale", "拡大縮小", {3360, 4440, 1215, 510}, &frmMain::cmdScale_Click},
        {"cmdFukugou", "連続変形", {3360, 5040, 1215, 495}, &frmMain::cmdFukugou_Click},
        {"cmdSenClear", "消去", {480, 3720, 855, 375}, &frmMain::cmdSenClear_Click},
        {"cmdReset", "ﾘｾｯﾄ", {480, 4200, 855, 375}, &frmMain::cmdReset_Click},
        {"cmdHelp", "使い方", {480, 4680, 855, 375}, &frmMain::cmdHelp_Click},
        {"cmdEnd", "終 了", {480, 5160, 855, 375}, &frmMain::cmdEnd_Click},
        {"cmdDispAll", "表示", {1920, 3720, 855, 375}, &frmMain::cmdDispAll_Click},
        {"cmdChouten", "編集", {1920, 4200, 855, 375}, &frmMain::cmdChouten_Click},
        {"cmdLoad", "LOAD", {1920, 4680, 855, 390}, &frmMain::cmdLoad_Click},
        {"cmdSave", "SAVE", {1920, 5160, 855, 375}, &frmMain::cmdSave_Click},
    };
    static const Area areas[] = {
        {&frmMain::pctShiki, CreateShikiArea, {4680, 0}, "式の表示"},
        {&frmMain::pctCood, CreateCoodArea, {4680, 1080}, "座標の表示"},
    };
    // The caption of a picture is what a screen reader speaks; scaled: drawn to fill its box.
    static const ImageRow images[] = {
        {{"imgIdou", "平行移動をもう一度", {2880, 2640, 480, 480}, &frmMain::imgIdou_Click}, "idou", false},
        {{"imgRotate", "回転移動をもう一度", {2880, 3240, 480, 480}, &frmMain::imgRotate_Click}, "rotate", false},
        {{"Image2", "対称移動の絵", {2880, 3840, 480, 480}, nullptr}, "taisho", false},
        {{"imgScale", "拡大縮小をもう一度", {2880, 4440, 480, 480}, &frmMain::imgScale_Click}, "scale", false},
        {{"imgTaisho", "連続変形の絵", {2880, 5040, 480, 480}, nullptr}, "fukugou", false},
        {{"imgSenClear", "消去", {120, 3720, 375, 375}, &frmMain::cmdSenClear_Click}, "senclear", true},
        {{"imgAllClear", "リセットの絵", {120, 4200, 375, 375}, nullptr}, "reset", true},
        {{"imgHelp", "使い方", {120, 4680, 375, 375}, &frmMain::cmdHelp_Click}, "help", true},
        {{"imgEnd", "終了", {120, 5160, 375, 375}, &frmMain::cmdEnd_Click}, "end", true},
        {{"imgDispAll", "表示", {1560, 3720, 375, 375}, &frmMain::cmdDispAll_Click}, "dispall", true},
        {{"imgZahyo", "編集の絵", {1560, 4200, 375, 375}, nullptr}, "edit", true},
        {{"Image1", "読み込みの絵", {1560, 4680, 375, 375}, nullptr}, "load", true},
        {{"Image3", "保存の絵", {1560, 5160, 375, 375}, nullptr}, "save", true},
    };
    // clang-format on

    auto* label = new ClickableLabel(QString::fromUtf8(heading.caption), this);
    label->setObjectName(QString::fromLatin1(heading.name));
    SetTwipsGeometry(label, heading.twips);
    label->setAlignment(kCentredCaption);
    label->setAutoFillBackground(true);
    QPalette lp = label->palette();
    lp.setColor(QPalette::Window, QColor(192, 255, 192));
    label->setPalette(lp);
    label->SetOnClick([this] { (this->*heading.handler)(); });
    lblZukei = label;

    for (const Frame& f : frames) {
        auto* frame = new QGroupBox(QString::fromUtf8(f.caption), this);
        frame->setObjectName(QString::fromLatin1(f.name));
        SetTwipsGeometry(frame, f.twips);
        for (const Option& o : f.options) this->*o.member = MakeOption(frame, o.control);
    }

    auto* zukei =
        Place(new ChoiceList(this), list.name, list.twips, QString::fromUtf8(list.caption));
    lstZukei = zukei;
    // A click reads the figure again even when its entry is already chosen, once per click.
    zukei->SetOnChoose([this](int) { (this->*list.handler)(); });
    connect(zukei, &QListWidget::currentRowChanged, this, [this, zukei] {
        if (!zukei->InUserAction()) (this->*list.handler)();
    });

    hsbTangen = Place(new QScrollBar(Qt::Horizontal, this), width.name, width.twips,
                      QString::fromUtf8(width.caption));
    hsbTangen->setRange(2055, 2815);
    hsbTangen->setSingleStep(200);
    hsbTangen->setPageStep(500);
    hsbTangen->setValue(2055);
    connect(hsbTangen, &QScrollBar::valueChanged, this, [this] { (this->*width.handler)(); });

    for (const ControlRow& b : buttons) MakeButton(b);

    for (const Area& a : areas) {
        PictureArea* area = a.create(this);
        SetTwipsPosition(area, a.twips);
        area->setAccessibleName(QString::fromUtf8(a.description));
        this->*a.member = area;
    }

    for (const ImageRow& i : images) MakeImage(i);

    // Five full-width characters in 65 pixels: a smaller face and a narrow gap keep them whole.
    // They are drawn in the application's colours, not the window's white (their rims a shade
    // darker than the other options'), as they were when a style sheet gave them their gap.
    for (QRadioButton* o : {opt2D, opt3D}) {
        QFont f = o->font();
        f.setPixelSize(10);
        o->setFont(f);
        SetLabelGap(o, 1);
        o->setPalette(ExplicitPalette(QApplication::palette(o)));
    }

    opt3D->setChecked(true);
    optNameOff->setChecked(true);
    optNotClear->setChecked(true);
    optMaruOn->setChecked(true);

    // The list widens over the frames to its right.
    lstZukei->raise();
    hsbTangen->raise();
}

QPushButton* frmMain::MakeButton(const ControlRow& row)
{
    const QString caption = QString::fromUtf8(row.caption);
    auto* b = Place(new QPushButton(caption, this), row.name, row.twips, caption);
    connect(b, &QPushButton::clicked, this, [this, handler = row.handler] { (this->*handler)(); });
    return b;
}

bool frmMain::focusNextPrevChild(bool next)
{
    TabToChosenOptions(this);
    return QWidget::focusNextPrevChild(next);
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && button && isAncestorOf(button)) {
        button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

QRadioButton* frmMain::MakeOption(QGroupBox* frame, const ControlRow& row)
{
    const QString caption = QString::fromUtf8(row.caption);
    auto* o = Place(new QRadioButton(caption, frame), row.name, row.twips,
                    frame->title() + QLatin1Char(' ') + caption);
    if (row.handler) OnChosen(o, [this, handler = row.handler] { (this->*handler)(); });
    return o;
}

ClickableImage* frmMain::MakeImage(const ImageRow& row)
{
    const ControlRow& c = row.control;
    auto* img =
        Place(new ClickableImage(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(row.icon)),
                                 row.scaled, this),
              c.name, c.twips, QString::fromUtf8(c.caption));
    if (c.handler) img->SetOnClick([this, handler = c.handler] { (this->*handler)(); });
    return img;
}

void frmMain::Start()
{
    StartProgramState();
    move(0, 0);
    show();
    // Keys reach the window from the start, also where no window manager activates it; a
    // message box of the start-up hands them back to it.
    activateWindow();
    QApplication::setActiveWindow(this);
    LoadFigureIndex([this](const std::u16string& title) { lstZukei->addItem(Q(title)); });
    ShowPrompt(QStringLiteral("通過点"));
    if (lstZukei->count() > 0) lstZukei->setCurrentRow(0);
    // The figure shown at start is where the history begins.
    history_->clear();
    LoadPace();
    actions_->ShowCurrentPace();
    lessons_->Start();
}

void frmMain::lstZukei_Click()
{
    if (Busy()) return;
    const int row = lstZukei->currentRow();
    if (row < 0) return;
    const QString title = lstZukei->item(row)->text();
    auto entry =
        std::make_unique<FigureCommand>(ListReadText(title), FigureCommand::Kind::ReadsFigure);
    if (!ShowListedFigure(row, U(title), [this](int dim) { SelectDisplayMode(dim); })) return;
    CurrentShownFigure() = {row, U(title)};
    Record(*history_, std::move(entry));
}

// The heading of the list redraws the figure on a fresh frame, as 表示 does.
void frmMain::lblZukei_Click() { cmdDispAll_Click(); }

void frmMain::hsbTangen_Change()
{
    SetTwipsGeometry(lstZukei,
                     QRect(kListTwips.topLeft(), QSize(hsbTangen->value(), kListTwips.height())));
}

void frmMain::SelectDisplayMode(int dim)
{
    QRadioButton* option = dim == 2 ? opt2D : opt3D;
    option->setChecked(true);
    if (dim == 2) opt2D_Click();
    else opt3D_Click();
}

void frmMain::opt2D_Click() { gDim = 2; }
void frmMain::opt3D_Click() { gDim = 3; }
void frmMain::optNameOn_Click() { gShowNames = kTrue; }
void frmMain::optNameOff_Click() { gShowNames = kFalse; }
void frmMain::optClear_Click() { gClearEach = kTrue; }
void frmMain::optNotClear_Click() { gClearEach = kFalse; }
void frmMain::optMaruOn_Click() { SetDiscsSelected(true); }
void frmMain::optMaruoff_Click() { SetDiscsSelected(false); }

void frmMain::cmdIdou_Click()
{
    if (Busy()) return;
    if (!idou_) idou_ = std::make_unique<frmIdou>(this);
    ShowModal(*idou_);
    if (idou_->Tag == DialogResult::OK) RecordStep(RepeatTranslation, TranslationReport);
}

void frmMain::cmdRotate_Click()
{
    if (Busy()) return;
    if (!rotate_) rotate_ = std::make_unique<frmRotate>(this);
    ShowModal(*rotate_);
    if (rotate_->Tag == DialogResult::OK) RecordStep(RepeatRotation, RotationReport);
}

void frmMain::cmdTaisho_Click()
{
    if (Busy()) return;
    if (!taisho_) taisho_ = std::make_unique<frmTaisho>(this);
    auto entry = std::make_unique<ReflectionCommand>();
    ShowModal(*taisho_);
    if (taisho_->Tag != DialogResult::OK) return;
    entry->Run();
    Record(*history_, std::move(entry));
}

void frmMain::cmdScale_Click()
{
    if (Busy()) return;
    if (!scale_) scale_ = std::make_unique<frmScale>(this);
    ShowModal(*scale_);
    if (scale_->Tag == DialogResult::OK) RecordStep(RepeatScaling, ScalingReport);
}

void frmMain::cmdFukugou_Click()
{
    if (Busy()) return;
    {
        frmSettei dialog(this);
        ShowModal(dialog);
    }
    if (gSetteiResult != DialogResult::OK) return;
    auto entry = std::make_unique<CompositeCommand>();
    entry->Run();
    Record(*history_, std::move(entry));
}

void frmMain::cmdSenClear_Click()
{
    if (Busy()) return;
    RecordRun(QStringLiteral("消去"), [] { ClearScreen(false); });
}

void frmMain::cmdReset_Click()
{
    if (Busy()) return;
    RecordRun(QStringLiteral("ﾘｾｯﾄ"), ResetFigure);
}

void frmMain::cmdHelp_Click()
{
    if (Busy()) return;
    if (!help_) help_ = std::make_unique<frmHelp>(this);
    ShowModal(*help_);
}

void frmMain::cmdEnd_Click()
{
    if (Busy()) return;
    if (ConfirmQuit()) QCoreApplication::quit();
}

void frmMain::cmdDispAll_Click()
{
    if (Busy()) return;
    RecordRun(QStringLiteral("表示"), RedrawAll);
}

void frmMain::cmdChouten_Click()
{
    if (Busy()) return;
    // Made before the editor opens, since the editor changes the figure as it goes; recorded
    // whatever the editor's result, so that a キャンセル that went back to the saved copy is undone too.
    auto entry = std::make_unique<FigureCommand>(QStringLiteral("編集"));
    {
        frmEdit dialog(this);
        ShowModal(dialog);
    }
    if (gEditResult == DialogResult::OK) {
        optNameOn->setChecked(true);
        optNameOn_Click();
        RedrawAll();
    }
    Record(*history_, std::move(entry));
}

void frmMain::cmdLoad_Click()
{
    if (Busy()) return;
    {
        frmLoad dialog(this);
        ShowModal(dialog);
    }
    OpenFigureFile(gLoadFile);
}

void frmMain::OpenFigureFile(const QString& path)
{
    if (Busy() || path.isEmpty()) return;
    auto entry =
        std::make_unique<FigureCommand>(FileReadText(path), FigureCommand::Kind::ReadsFigure);
    if (!::OpenFigureFile(U(path), [this](int dim) { SelectDisplayMode(dim); })) return;
    Record(*history_, std::move(entry));
}

void frmMain::cmdSave_Click()
{
    if (Busy()) return;
    frmSave dialog(this);
    ShowModal(dialog);
}

void frmMain::imgIdou_Click()
{
    if (Busy()) return;
    RecordStep(TranslateOnce, TranslationReport);
}

void frmMain::imgRotate_Click()
{
    if (Busy()) return;
    RecordStep(RepeatRotation, RotationReport);
}

void frmMain::imgScale_Click()
{
    if (Busy()) return;
    RecordStep(RepeatScaling, ScalingReport);
}

void frmMain::RecordStep(int (*repeat)(), std::u16string (*report)())
{
    ::RecordStep(*history_, repeat, report);
}

void frmMain::RecordRun(const QString& text, void (*run)())
{
    auto entry = std::make_unique<FigureCommand>(text);
    run();
    Record(*history_, std::move(entry));
}

QString frmMain::FigureTitle() const { return Q(CurrentShownFigure().title); }

void frmMain::ShowRestoredStates()
{
    const int from = shownIndex_;
    shownIndex_ = history_->index();
    for (const ProgramSnapshot* s : RestoredStates(*history_, from)) ShowRestored(*s);
}

void frmMain::ShowRestored(const ProgramSnapshot& s)
{
    const QSignalBlocker blockList(lstZukei);
    lstZukei->setCurrentRow(s.shown.listRow);
    const QSignalBlocker block2D(opt2D), block3D(opt3D);
    (s.flags.dim == 2 ? opt2D : opt3D)->setChecked(true);
    const QSignalBlocker blockOn(optNameOn), blockOff(optNameOff);
    (s.flags.showNames ? optNameOn : optNameOff)->setChecked(true);
}

// "元に戻す: 平行移動( 2, 0, 0) ×3"; the entries are disabled when there is nothing to do.
void frmMain::ShowUndoTexts()
{
    const struct {
        const char* action;
        QString label, entry;
        bool can;
    } rows[] = {{"actUndo", QStringLiteral("元に戻す"), history_->undoText(), history_->canUndo()},
                {"actRedo", QStringLiteral("やり直し"), history_->redoText(), history_->canRedo()}};
    for (const auto& r : rows) {
        QAction* a = actions_->Find(r.action);
        if (!a) continue;
        a->setText(r.can ? r.label + QStringLiteral(": ") + r.entry : r.label);
        a->setEnabled(r.can);
    }
}

void frmMain::ShowHistoryWindow()
{
    if (!historyWindow_) historyWindow_ = std::make_unique<HistoryWindow>(*history_, this);
    ApplyZoom(historyWindow_.get());
    if (!historyWindow_->isVisible())
        historyWindow_->PlaceBeside(ContentFrame(), screen()->availableGeometry());
    historyWindow_->show();
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

void frmMain::PreviewPrint()
{
    if (Busy() || ModalDialogOpen()) return;
    OpenPrintPreview(
        PrintModulePath(), this,
        [this](QPagedPaintDevice& page) {
            PrintWorksheet(page, CurrentWorksheet(*history_, FigureTitle()));
        },
        ShowModal, PassFocusBeforeHiding);
}

void frmMain::ChoosePace(Pace pace)
{
    SetPace(pace);
    actions_->ShowCurrentPace();
}

void frmMain::Undo()
{
    if (Busy() || ModalDialogOpen()) return;
    history_->undo();
}

void frmMain::Redo()
{
    if (Busy() || ModalDialogOpen()) return;
    history_->redo();
}

void frmMain::CopyToClipboard()
{
    if (Busy()) return;
    CopyPicture();
}

void frmMain::ExportToFile()
{
    if (Busy()) return;
    ExportPicture(this);
}

void frmMain::OpenContextMenu()
{
    if (Busy()) return;
    actions_->ShowContextMenu(pctCood, pctCood->rect().center());
}

void frmMain::ZoomIn() { ShowZoom(NextZoomStep(CurrentZoom(), 1)); }
void frmMain::ZoomOut() { ShowZoom(NextZoomStep(CurrentZoom(), -1)); }
void frmMain::ResetZoom() { ShowZoom(100); }

void frmMain::ShowZoom(int percent)
{
    if (Busy()) return;
    // Larger than the screen holds, the window could not be seen whole.
    if (percent > CurrentZoom() && percent > LargestZoomOnScreen(*this)) return;
    SetZoom(percent, true);
    // In full screen the window keeps the screen and its content stays centred; the dialogs open
    // over the content.
    if (isFullScreen()) {
        SetWindowsOffset(screen()->geometry().topLeft() + FullScreenOffset());
        ApplyZoom(this, FullScreenOffset());
    }
    KeepHistoryWindowBeside();
}

QRect frmMain::ContentFrame() const
{
    if (!isFullScreen()) return frameGeometry();
    const QSize content(Twips(kWindowTwips.width()), Twips(kWindowTwips.height()));
    return QRect(screen()->geometry().topLeft() + FullScreenOffset(), content);
}

void frmMain::KeepHistoryWindowBeside()
{
    if (historyWindow_) historyWindow_->FollowBeside(ContentFrame(), screen()->availableGeometry());
}

QPoint frmMain::FullScreenOffset() const
{
    const QSize screenSize = screen()->geometry().size();
    const QSize content(Twips(kWindowTwips.width()), Twips(kWindowTwips.height()));
    return QPoint(std::max(0, (screenSize.width() - content.width()) / 2),
                  std::max(0, (screenSize.height() - content.height()) / 2));
}

void frmMain::ToggleFullScreen()
{
    if (Busy()) return;
    if (isFullScreen()) {
        LeaveFullScreen();
        return;
    }
    zoomBeforeFullScreen_ = CurrentZoom();
    SetZoom(LargestZoomFitting(kWindowTwips, screen()->geometry().size()), false);
    SetWindowsOffset(screen()->geometry().topLeft() + FullScreenOffset());
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager the full-screen state alone does not resize the window.
    setGeometry(screen()->geometry());
    showFullScreen();
    ApplyZoom(this, FullScreenOffset());
    actions_->Find("actLeaveFullScreen")->setEnabled(true);
    KeepHistoryWindowBeside();
}

void frmMain::LeaveFullScreen()
{
    if (Busy() || !isFullScreen()) return;
    actions_->Find("actLeaveFullScreen")->setEnabled(false);
    showNormal();
    SetWindowsOffset(QPoint());
    SetZoom(zoomBeforeFullScreen_, false);
    ApplyZoom(this);
    KeepHistoryWindowBeside();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A run in progress ends after its current step, so that the program ends at once.
    RunInProgress::RequestStop();
    event->accept();
    QCoreApplication::quit();
}
