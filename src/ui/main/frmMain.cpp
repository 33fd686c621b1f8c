/*
 * Builds the main window from its layout and turns clicks, keys and menu choices into commands on
 * the program's global state. A command that changes the figure first passes the Busy test, then
 * has an entry take the state before, runs, and hands the entry to Record, which pushes it on
 * history_. The stack's signals lead back here: ShowRestoredStates sets the list and the options
 * after an undo or redo, ShowUndoTexts the two menu texts. Zoom, full screen and the place of the
 * history window are kept in step here too. Start is called after construction; it draws the first
 * figure and then empties the history.
 */
#include "ui/main/frmMain.h"

#include "desktop_platform/qt_text.h"
#include "display/display_areas.h"
#include "display/formula_panel.h"
#include "geometry/report_line.h"
#include "layout/form_layouts.h"
#include "menu/menu_text.h"
#include "model/figure_file.h"
#include "model/figure_index.h"
#include "program/current_exercise_sheet.h"
#include "program/entry_names.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "program/start_up.h"
#include "scene/exercise_sheet_pages.h"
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
#include "ui/dialogs/qt_layout.h"
#include "ui/dialogs/sheet_chooser.h"
#include "ui/main/figure_command.h"
#include "ui/main/history_window.h"
#include "ui/main/lessons.h"
#include "ui/main/main_actions.h"
#include "ui/main/pace_setting.h"
#include "ui/main/picture_output.h"
#include "ui/main/print_exercise_sheet.h"
#include "ui/main/print_preview_loader.h"
#include "ui/main/print_worksheet.h"
#include "ui/main/view_settings.h"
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
#include <QFontMetricsF>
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
QSize WindowTwips()
{
    const LayoutRect& r = frmMainLayout().twips;
    return QSize(r.width, r.height);
}

// p with every colour set, so that a widget keeps it instead of taking its parent's.
QPalette ExplicitPalette(QPalette p)
{
    // Setting a role to the brush it already has looks idle, but it marks the role as set. Qt
    // fills in from the parent only the roles that are not marked.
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
    const WindowLayout& layout = frmMainLayout();
    setWindowTitle(Q(layout.title));
    setWindowIcon(WindowIcon(QStringLiteral(":/icons/window.svg")));
    SetTwipsWindow(this, WindowTwips(), QPoint(layout.twips.left, layout.twips.top));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColourOf(layout.background));
    setPalette(pal);
    setAutoFillBackground(true);
    // The controls come first: Lessons is given *pctCood just below, and that pointer is null
    // until BuildControls has run.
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
                          .grid = [this] { ToggleViewOption("actGrid"); },
                          .wideView = [this] { ToggleViewOption("actWideView"); },
                          .exerciseSheet = [this] { PreviewExerciseSheet(); },
                          .zoomTo = [this](int percent) { ShowZoom(percent); }};
    // clang-format on
    lessons_->AddHandlers(handlers);
    // The lessons have to add their handlers before this line, since the actions are built from
    // the table as it stands here.
    actions_ = std::make_unique<MainActions>(*this, handlers);
    // Built at a zoom chosen before it existed: the fonts and pictures follow it too.
    ApplyZoom(this);

    history_ = new QUndoStack(this);
    history_->setUndoLimit(kUndoLimit);
    // Qt calls the slots of a signal in the order they were connected. The window's own listener
    // is connected before the stack is handed to the lessons, so the list and the options already
    // show the restored state when a later listener runs.
    connect(history_, &QUndoStack::indexChanged, this, [this] { ShowRestoredStates(); });
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(history_, signal, this, [this] { ShowUndoTexts(); });
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(history_, signal, this, [this] { ShowUndoTexts(); });
    lessons_->Attach(*history_, *actions_);
    // The stack signals only changes, and a new one has had none, so the first texts and the
    // disabled state are set by hand.
    ShowUndoTexts();
}

frmMain::~frmMain()
{
    // Without the window's option the discs are drawn.
    SetDiscsSelected(true);
    // The history goes before the actions whose texts it updates.
    historyWindow_.reset();
    // The stack is a child of the window and would otherwise be deleted by the base destructor,
    // after actions_ is gone. Its own destructor clears it, which can emit the signals that run
    // ShowUndoTexts, and that uses actions_. The history window goes even earlier because its list
    // shows this stack.
    delete history_;
}

// Walks the layout's rows and makes one widget per row according to its kind. Three tables tie
// layout names to click handlers, to option members and to picture areas. A name in the handler
// table that the layout lacks ends the program at once, so a renamed control is noticed at the
// first start instead of staying silent under the mouse.
void frmMain::BuildControls()
{
    const WindowLayout& layout = frmMainLayout();
    // clang-format off
    static const struct {
        const char* name;
        void (frmMain::*handler)();
    } handlers[] = {
        {"lblZukei", &frmMain::lblZukei_Click},
        {"opt2D", &frmMain::opt2D_Click},
        {"opt3D", &frmMain::opt3D_Click},
        {"optNameOn", &frmMain::optNameOn_Click},
        {"optNameOff", &frmMain::optNameOff_Click},
        {"optClear", &frmMain::optClear_Click},
        {"optNotClear", &frmMain::optNotClear_Click},
        {"optMaruOn", &frmMain::optMaruOn_Click},
        {"optMaruoff", &frmMain::optMaruoff_Click},
        {"lstZukei", &frmMain::lstZukei_Click},
        {"hsbTangen", &frmMain::hsbTangen_Change},
        {"cmdIdou", &frmMain::cmdIdou_Click},
        {"cmdRotate", &frmMain::cmdRotate_Click},
        {"cmdTaisho", &frmMain::cmdTaisho_Click},
        {"cmdScale", &frmMain::cmdScale_Click},
        {"cmdFukugou", &frmMain::cmdFukugou_Click},
        {"cmdSenClear", &frmMain::cmdSenClear_Click},
        {"cmdReset", &frmMain::cmdReset_Click},
        {"cmdHelp", &frmMain::cmdHelp_Click},
        {"cmdEnd", &frmMain::cmdEnd_Click},
        {"cmdDispAll", &frmMain::cmdDispAll_Click},
        {"cmdChouten", &frmMain::cmdChouten_Click},
        {"cmdLoad", &frmMain::cmdLoad_Click},
        {"cmdSave", &frmMain::cmdSave_Click},
        {"imgIdou", &frmMain::imgIdou_Click},
        {"imgRotate", &frmMain::imgRotate_Click},
        {"imgScale", &frmMain::imgScale_Click},
        {"imgSenClear", &frmMain::cmdSenClear_Click},
        {"imgHelp", &frmMain::cmdHelp_Click},
        {"imgEnd", &frmMain::cmdEnd_Click},
        {"imgDispAll", &frmMain::cmdDispAll_Click},
    };
    static const struct {
        const char* name;
        QRadioButton* frmMain::*member;
    } options[] = {
        {"opt2D", &frmMain::opt2D},
        {"opt3D", &frmMain::opt3D},
        {"optNameOn", &frmMain::optNameOn},
        {"optNameOff", &frmMain::optNameOff},
        {"optClear", &frmMain::optClear},
        {"optNotClear", &frmMain::optNotClear},
        {"optMaruOn", &frmMain::optMaruOn},
        {"optMaruoff", &frmMain::optMaruoff},
    };
    // The areas' sizes are their own; the layout places them.
    static const struct {
        const char* name;
        PictureArea* frmMain::*member;
        PictureArea* (*create)(QWidget* parent);
    } areas[] = {
        {"pctShiki", &frmMain::pctShiki, CreateShikiArea},
        {"pctCood", &frmMain::pctCood, CreateCoodArea},
    };
    // clang-format on
    for (const auto& h : handlers)
        if (!FindControl(layout, h.name))
            qFatal("frmMain binds %s, a control its layout has not", h.name);

    std::vector<QRadioButton*> chosenAtStart;
    for (const LayoutRow& r : layout.controls) {
        const char* name = r.name.c_str();
        const QString caption = Q(r.caption);
        const QString spoken = Q(SpokenText(layout, r));
        const QRect twips = QRectOf(r.twips);
        // Stays empty for a row whose name is not in handlers. Options and images test it before
        // use. Buttons, the list and the scroll bar call it straight from their signals, so a new
        // row of those kinds needs an entry in the table.
        std::function<void()> run;
        for (const auto& h : handlers)
            if (r.name == h.name) run = [this, handler = h.handler] { (this->*handler)(); };
        switch (r.kind) {
        case ControlKind::CentredClickLabel: {
            // Spoken by its caption, as a label is.
            auto* label = new ClickableLabel(caption, this);
            label->setObjectName(QString::fromLatin1(name));
            SetTwipsGeometry(label, twips);
            label->setAlignment(kCentredCaption);
            label->setAutoFillBackground(true);
            QPalette lp = label->palette();
            lp.setColor(QPalette::Window, QColourOf(r.background));
            label->setPalette(lp);
            label->SetOnClick(std::move(run));
            // Set by kind, not by name, as are lstZukei and hsbTangen below. The layout is
            // expected to hold one row of each of these kinds; with a second one the member would
            // point to the later widget.
            lblZukei = label;
            break;
        }
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(caption, this);
            frame->setObjectName(QString::fromLatin1(name));
            SetTwipsGeometry(frame, twips);
            break;
        }
        case ControlKind::Option: {
            // Looked up among the widgets made so far, so the layout has to list a frame before
            // its options. The shared parent also makes the options exclusive: checking one
            // unchecks the others in the same frame.
            auto* frame = findChild<QGroupBox*>(QString::fromStdString(r.group));
            auto* o = Place(new QRadioButton(caption, frame), name, twips, spoken);
            if (run) OnChosen(o, std::move(run));
            for (const auto& m : options)
                if (r.name == m.name) this->*m.member = o;
            if (r.startChecked) chosenAtStart.push_back(o);
            break;
        }
        case ControlKind::List: {
            auto* zukei = Place(new ChoiceList(this), name, twips, spoken);
            lstZukei = zukei;
            // A click reads the figure again even when its entry is already chosen, once per
            // click.
            zukei->SetOnChoose([run](int) { run(); });
            // A row changed by code, such as setCurrentRow in Start, arrives here. A change within
            // a user action is left to the choose callback above; without the test, one click on a
            // new row would read the figure and record it twice.
            connect(zukei, &QListWidget::currentRowChanged, this, [zukei, run] {
                if (!zukei->InUserAction()) run();
            });
            break;
        }
        case ControlKind::ScrollBar:
            hsbTangen = Place(new QScrollBar(Qt::Horizontal, this), name, twips, spoken);
            // These are list widths in twips, which hsbTangen_Change applies. Arrow steps go 2055,
            // 2255, 2455, 2655 and then stop at 2815, since 2855 lies beyond the range; page steps
            // go 2055, 2555, 2815.
            hsbTangen->setRange(2055, 2815);
            hsbTangen->setSingleStep(200);
            hsbTangen->setPageStep(500);
            // Set before valueChanged is connected, so hsbTangen_Change does not run while the
            // window is still being built.
            hsbTangen->setValue(2055);
            connect(hsbTangen, &QScrollBar::valueChanged, this, std::move(run));
            break;
        case ControlKind::Button: {
            auto* b = Place(new QPushButton(caption, this), name, twips, spoken);
            connect(b, &QPushButton::clicked, this, std::move(run));
            break;
        }
        case ControlKind::Picture:
            // Only the position comes from the layout. A picture row whose name is not in areas
            // makes no widget.
            for (const auto& a : areas) {
                if (r.name != a.name) continue;
                PictureArea* area = a.create(this);
                SetTwipsPosition(area, twips.topLeft());
                area->setAccessibleName(spoken);
                this->*a.member = area;
            }
            break;
        case ControlKind::Image: {
            const QString icon = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(r.icon));
            auto* img = Place(new ClickableImage(icon, r.scaled, this), name, twips, spoken);
            if (run) img->SetOnClick(std::move(run));
            break;
        }
        default: break;
        }
    }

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

    // Left until all rows are built, so that every option of a group exists when one of them is
    // checked and the member pointers are filled in.
    for (QRadioButton* o : chosenAtStart) o->setChecked(true);

    // The list widens over the frames to its right.
    lstZukei->raise();
    // Raised after the list, so the bar stays on top where the two overlap.
    hsbTangen->raise();
}

bool frmMain::focusNextPrevChild(bool next)
{
    // Done before the base call, because that one moves the focus right away.
    TabToChosenOptions(this);
    return QWidget::focusNextPrevChild(next);
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    // Enter on the number pad arrives with KeypadModifier set, so that bit is masked out. With
    // Shift, Ctrl or Alt held the key is not plain and goes on to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Qt lets a push button take Enter by itself only when it is a default or auto-default button,
    // which is the rule in dialogs but not in a plain widget like this one.
    if (enter && plain && button && isAncestorOf(button)) {
        button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMain::Start()
{
    // The order of the steps counts: the program state and the remembered view have to be in place
    // before a figure is drawn, and the list has to be filled before a row can be chosen.
    StartProgramState();
    // The remembered view before the first figure is drawn in it.
    LoadViewOptions();
    move(0, 0);
    show();
    // Keys reach the window from the start, also where no window manager activates it; a
    // message box of the start-up hands them back to it.
    activateWindow();
    QApplication::setActiveWindow(this);
    LoadFigureIndex([this](const std::u16string& title) { lstZukei->addItem(Q(title)); });
    ShowPrompt(QStringLiteral("通過点"));
    // Choosing the row emits currentRowChanged, which runs lstZukei_Click: the first figure is
    // read, drawn and recorded like any other. The clear that follows drops that entry, so undo
    // cannot go back to the empty screen. With no listed figures nothing is drawn.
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
    // Made before the figure is read, since the constructor takes the state to go back to. If
    // ShowListedFigure returns false the entry is destroyed without reaching the stack, and the
    // title and row of the previous figure stay current.
    auto entry =
        std::make_unique<FigureCommand>(ListReadText(title), FigureCommand::Kind::ReadsFigure);
    if (!ShowListedFigure(row, U(title), [this](int dim) { SelectDisplayMode(dim); })) return;
    // Has to precede Record, which takes the state after the command. The row stored there is the
    // one ShowRestored chooses in the list when the entry is redone.
    CurrentShownFigure() = {row, U(title)};
    Record(*history_, std::move(entry));
}

// The heading of the list redraws the figure on a fresh frame, as 表示 does.
void frmMain::lblZukei_Click() { cmdDispAll_Click(); }

void frmMain::hsbTangen_Change()
{
    // The list at its narrowest is the layout's; the bar widens it.
    QRect list = QRectOf(FindControl(frmMainLayout(), "lstZukei")->twips);
    list.setWidth(hsbTangen->value());
    SetTwipsGeometry(lstZukei, list);
}

// The handler is called as well as the option checked, because setChecked on an option that is
// already checked emits nothing. Running the handler twice only assigns gDim the same value again.
// Any dim other than 2 selects 3D.
void frmMain::SelectDisplayMode(int dim)
{
    QRadioButton* option = dim == 2 ? opt2D : opt3D;
    option->setChecked(true);
    if (dim == 2) opt2D_Click();
    else opt3D_Click();
}

// The option handlers only store the choice. None of them records an entry, so choosing an option
// is not an undo step of its own.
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
    // Built at the first click and kept for later ones, as are the dialogs for rotation,
    // reflection, scaling and help. Tag is therefore read only after ShowModal has returned, when
    // it tells how this showing ended.
    if (!idou_) idou_ = std::make_unique<frmIdou>(this);
    ShowModal(*idou_);
    // The entry is made inside RecordStep, once the dialog has closed with OK; after any other
    // result nothing runs and the stack is untouched.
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
    // Leaving here destroys the entry, which was never pushed, so a cancelled reflection adds
    // nothing to the history.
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
    // Read from a global because the dialog is already gone: the inner block destroys it before
    // the run below starts to draw.
    if (gSetteiResult != DialogResult::OK) return;
    auto entry = std::make_unique<CompositeCommand>();
    entry->Run();
    Record(*history_, std::move(entry));
}

void frmMain::cmdSenClear_Click()
{
    if (Busy()) return;
    // RecordRun takes a plain function pointer, so this lambda may capture nothing.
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
    // Made before the editor opens, since the editor changes the figure as it goes; after
    // キャンセル, which puts back the figure it opened on, nothing changed and nothing is recorded.
    auto entry = std::make_unique<FigureCommand>(QStringLiteral("編集"));
    {
        frmEdit dialog(this);
        ShowModal(dialog);
    }
    if (gEditResult == DialogResult::OK) {
        // Checked before the edited figure is shown, so the names option is already on for that
        // drawing.
        optNameOn->setChecked(true);
        ShowEditedFigure();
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
    // The leading :: is needed: without it the name would find this member function and not the
    // program's routine. The callback sets the 2D or 3D option to the mode the routine asks for.
    // When the routine returns false, the entry is dropped unrecorded.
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
    // This icon runs a routine of its own, not the RepeatTranslation its dialog uses. The rotation
    // and scaling icons below share their routines with their dialogs.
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
    // Made before run, since it has to hold the state run is about to change. Its text is what the
    // menu and the history list show: "消去" appears as "元に戻す: 消去". Record drops the entry if run
    // changed nothing.
    auto entry = std::make_unique<FigureCommand>(text);
    run();
    Record(*history_, std::move(entry));
}

QString frmMain::FigureTitle() const { return Q(CurrentShownFigure().title); }

// indexChanged tells only the new index, so the previous one is kept in shownIndex_ to work out
// which entries ran. A click in the history list that goes from index 5 to 2 undoes three entries
// and gives three states, shown in that order, so the last one stays visible. After a push or a
// clear there are no states, and only the index is noted.
void frmMain::ShowRestoredStates()
{
    const int from = shownIndex_;
    shownIndex_ = history_->index();
    for (const ProgramSnapshot* s : RestoredStates(*history_, from)) ShowRestored(*s);
}

void frmMain::ShowRestored(const ProgramSnapshot& s)
{
    // Without the blocker, setCurrentRow would run lstZukei_Click, which would read the figure
    // again and push a new entry in the middle of an undo or redo.
    const QSignalBlocker blockList(lstZukei);
    lstZukei->setCurrentRow(s.shown.listRow);
    // Both options of a pair are blocked, because checking one also unchecks the other and both
    // would signal. Only the dimension and the names option are put back here; the clearing and
    // disc options keep their present setting.
    const QSignalBlocker block2D(opt2D), block3D(opt3D);
    (s.flags.dim == 2 ? opt2D : opt3D)->setChecked(true);
    const QSignalBlocker blockOn(optNameOn), blockOff(optNameOff);
    (s.flags.showNames ? optNameOn : optNameOff)->setChecked(true);
}

// "元に戻す: 平行移動( 2, 0, 0) ×3", cut with "…" when wider than the menu's other entries; the
// entries are disabled when there is nothing to do.
void frmMain::ShowUndoTexts()
{
    const struct {
        const char* action;
        QString label, entry;
        bool can;
    } rows[] = {{"actUndo", QStringLiteral("元に戻す"), history_->undoText(), history_->canUndo()},
                {"actRedo", QStringLiteral("やり直し"), history_->redoText(), history_->canRedo()}};
    // A long name is cut where it would run into the keys, measured in the menu's font (the
    // font of its class, which the menu takes when it is built).
    const QFontMetricsF metrics(QApplication::font("QMenu"));
    // The menu-text functions measure through this callback. It refers to metrics by reference, so
    // it must not be kept beyond this call.
    const MenuTextWidth width = [&metrics](const std::u16string& text) {
        return metrics.horizontalAdvance(Q(text));
    };
    const double room = MenuTextRoom(width);
    for (const auto& r : rows) {
        QAction* a = actions_->Find(r.action);
        if (!a) continue;
        a->setText(Q(FitMenuText(UndoMenuText(U(r.label), r.can, U(r.entry)), room, width)));
        a->setEnabled(r.can);
    }
}

void frmMain::ShowHistoryWindow()
{
    if (!historyWindow_) historyWindow_ = std::make_unique<HistoryWindow>(*history_, this);
    // Applied at every showing and before the window is placed, since its size decides where it
    // fits beside the main window.
    ApplyZoom(historyWindow_.get());
    // Placed only when it was hidden: a window that is already open stays where the user has moved
    // it and is merely brought to the front.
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
            // Built inside the callback, so each call prints the history and the title as they
            // stand at that moment.
            PrintWorksheet(page, CurrentWorksheet(*history_, FigureTitle()));
        },
        ShowModal, PassFocusBeforeHiding);
}

void frmMain::PreviewExerciseSheet()
{
    if (Busy() || ModalDialogOpen()) return;
    SheetChooser chooser(this);
    ShowModal(chooser);
    if (chooser.result() != QDialog::Accepted) return;
    const std::optional<ExerciseSheet> sheet =
        CurrentExerciseSheet(chooser.KindIndex(), U(chooser.CountText()), U(chooser.SeedText()));
    if (!sheet) return;
    // Laid out once before the preview opens, so repeated calls of the callback print the same
    // pages. The callback holds them by reference and may be used only until this method returns.
    const std::vector<PrimitiveList> pages = ExerciseSheetPages(*sheet);
    OpenPrintPreview(
        PrintModulePath(), this,
        [&pages](QPagedPaintDevice& device) { PrintExerciseSheet(device, pages); }, ShowModal,
        PassFocusBeforeHiding);
}

void frmMain::ChoosePace(Pace pace)
{
    // There is no Busy test here, unlike in the drawing commands, so a pace can also be chosen
    // while a drawing is running.
    SetPace(pace);
    actions_->ShowCurrentPace();
}

void frmMain::ToggleViewOption(const char* action)
{
    const ViewAction* view = FindViewAction(action);
    if (Busy() || !view) return;
    // Switched before RecordRun makes its entry, so the entry's state before is already taken
    // under the new setting; the entry covers the redraw, not the switch.
    SetViewOption(*view, !view->shown());
    actions_->ShowLessonOptions();
    RecordRun(QStringLiteral("表示"), RedrawAll);
}

void frmMain::Undo()
{
    // With a dialog open, a command may already hold the state before it, as the reflection and
    // the editor do. An undo at that moment would change the figure underneath that entry.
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
    // There is no mouse position to go by here, so the menu opens at the centre of the coordinate
    // area.
    actions_->ShowContextMenu(pctCood, pctCood->rect().center());
}

void frmMain::ZoomIn() { ShowZoom(NextZoomStep(CurrentZoom(), 1)); }
void frmMain::ZoomOut() { ShowZoom(NextZoomStep(CurrentZoom(), -1)); }
void frmMain::ResetZoom() { ShowZoom(100); }

// Only a step up is held to the screen; a step down is let through even if the window would still
// be too large. If the screen holds 125 and the zoom is 150, then 175 is refused but 140 is
// accepted.
void frmMain::ShowZoom(int percent)
{
    if (Busy()) return;
    // Larger than the screen holds, the window could not be seen whole.
    if (percent > CurrentZoom() && percent > LargestZoomOnScreen(*this)) return;
    // The second argument has the zoom remembered. Entering and leaving full screen pass false, so
    // the zoom fitted to the screen does not replace the user's own.
    SetZoom(percent, true);
    // The menu's font follows the zoom.
    ShowUndoTexts();
    // In full screen the window keeps the screen and its content stays centred; the dialogs open
    // over the content.
    if (isFullScreen()) {
        // Computed after SetZoom, since the offset depends on the size of the content at the new
        // zoom.
        SetWindowsOffset(screen()->geometry().topLeft() + FullScreenOffset());
        ApplyZoom(this, FullScreenOffset());
    }
    KeepHistoryWindowBeside();
}

QRect frmMain::ContentFrame() const
{
    if (!isFullScreen()) return frameGeometry();
    // In full screen the window's own frame is the whole screen, which would leave no room beside
    // it; the content's rectangle is used instead.
    const QSize content(Twips(WindowTwips().width()), Twips(WindowTwips().height()));
    return QRect(screen()->geometry().topLeft() + FullScreenOffset(), content);
}

void frmMain::KeepHistoryWindowBeside()
{
    if (historyWindow_) historyWindow_->FollowBeside(ContentFrame(), screen()->availableGeometry());
}

QPoint frmMain::FullScreenOffset() const
{
    const QSize screenSize = screen()->geometry().size();
    const QSize content(Twips(WindowTwips().width()), Twips(WindowTwips().height()));
    // On a screen 1920 wide, content 1200 wide starts at 360. On one 1024 wide the half difference
    // is -88, and max makes it 0, so that the left and top edges stay visible.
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
    // Saved before SetZoom replaces it, for LeaveFullScreen to go back to.
    zoomBeforeFullScreen_ = CurrentZoom();
    SetZoom(LargestZoomFitting(WindowTwips(), screen()->geometry().size()), false);
    SetWindowsOffset(screen()->geometry().topLeft() + FullScreenOffset());
    // The size limits of the normal window are lifted first; otherwise setGeometry would be held
    // to them and the window could not fill the screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager the full-screen state alone does not resize the window.
    setGeometry(screen()->geometry());
    showFullScreen();
    ApplyZoom(this, FullScreenOffset());
    // Enabled only while full screen lasts. The result of Find is used without a test, so an
    // action of this name has to exist.
    actions_->Find("actLeaveFullScreen")->setEnabled(true);
    KeepHistoryWindowBeside();
}

void frmMain::LeaveFullScreen()
{
    if (Busy() || !isFullScreen()) return;
    actions_->Find("actLeaveFullScreen")->setEnabled(false);
    // The window leaves the full-screen state before ApplyZoom gives it its normal size again,
    // with the offset already back at zero.
    showNormal();
    SetWindowsOffset(QPoint());
    // A zoom chosen during full screen does not carry over to the window: entered at 100 and
    // enlarged to 150 inside, it comes back at 100.
    SetZoom(zoomBeforeFullScreen_, false);
    ApplyZoom(this);
    KeepHistoryWindowBeside();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A run in progress ends after its current step, so that the program ends at once.
    RunInProgress::RequestStop();
    // Closing the window asks nothing and is accepted even during a drawing, whereas cmdEnd_Click
    // is ignored while busy and asks ConfirmQuit first.
    event->accept();
    QCoreApplication::quit();
}
