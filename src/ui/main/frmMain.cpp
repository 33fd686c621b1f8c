#include "ui/main/frmMain.h"

#include "display/display_areas.h"
#include "display/display_state.h"
#include "display/formula_panel.h"
#include "geometry/report_line.h"
#include "model/figure_file.h"
#include "model/figure_index.h"
#include "widgets/choice_list.h"
#include "widgets/clickable_image.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"
#include "widgets/option_group.h"
#include "widgets/picture_area.h"
#include "widgets/place.h"
#include "widgets/twips.h"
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
#include "ui/main/main_actions.h"
#include "ui/main/main_routines.h"
#include "ui/main/pace.h"
#include "ui/main/picture_output.h"
#include "ui/main/print_worksheet.h"
#include "ui/main/start_up.h"
#include "ui/main/worksheet.h"
#include "ui/main/zoom.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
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

} // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessaro  Version 1.00　　Orvanda"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/window.svg")));
    SetTwipsWindow(this, QSize(9600, 5640), QPoint(0, 0));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    BuildControls();
    actions_ = std::make_unique<MainActions>(
        *this, MainHandlers{.undo = [this] { Undo(); },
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
                            .zoomTo = [this](int percent) { ShowZoom(percent); }});
    // Built at a zoom chosen before it existed: the fonts and pictures follow it too.
    ApplyZoom(this);

    SetDisplayModeSelector([this](int dim) {
        QRadioButton* option = dim == 2 ? opt2D : opt3D;
        option->setChecked(true);
        if (dim == 2) opt2D_Click();
        else opt3D_Click();
    });
    SetDiscOption([this] { return optMaruOn->isChecked(); });

    history_ = new QUndoStack(this);
    history_->setUndoLimit(kUndoLimit);
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(history_, signal, this, [this] { ShowUndoTexts(); });
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(history_, signal, this, [this] { ShowUndoTexts(); });
    ShowUndoTexts();
    SetSnapshotView({[this] { return shownRow_; }, [this] { return figureTitle_; },
                     [this](const ProgramSnapshot& s) {
                         shownRow_ = s.listRow;
                         figureTitle_ = s.title;
                         const QSignalBlocker blockList(lstZukei);
                         lstZukei->setCurrentRow(s.listRow);
                         const QSignalBlocker block2D(opt2D), block3D(opt3D);
                         (s.dim == 2 ? opt2D : opt3D)->setChecked(true);
                         const QSignalBlocker blockOn(optNameOn), blockOff(optNameOff);
                         (s.showNames ? optNameOn : optNameOff)->setChecked(true);
                     }});
}

frmMain::~frmMain()
{
    SetDisplayModeSelector(nullptr);
    SetDiscOption(nullptr);
    SetSnapshotView({});
    // The history goes before the actions whose texts it updates.
    historyWindow_.reset();
    delete history_;
}

void frmMain::BuildControls()
{
    auto* label = new ClickableLabel(QStringLiteral("図形ファイル"), this);
    label->setObjectName(QStringLiteral("lblZukei"));
    SetTwipsGeometry(label, QRect(120, 0, 2055, 255));
    label->setAlignment(kCentredCaption);
    label->setAutoFillBackground(true);
    QPalette lp = label->palette();
    lp.setColor(QPalette::Window, QColor(192, 255, 192));
    label->setPalette(lp);
    label->SetOnClick([this] { lblZukei_Click(); });
    lblZukei = label;

    auto* frame1 = new QGroupBox(QStringLiteral("表示モード"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    SetTwipsGeometry(frame1, QRect(120, 2760, 2295, 735));
    opt2D = MakeOption(frame1, "opt2D", QStringLiteral("２次元表示"), QRect(120, 360, 975, 270),
                       &frmMain::opt2D_Click);
    opt3D = MakeOption(frame1, "opt3D", QStringLiteral("３次元表示"),
                       QRect(1200, 360, 975, 270), &frmMain::opt3D_Click);

    auto* frame2 = new QGroupBox(QStringLiteral("頂点の名前"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    SetTwipsGeometry(frame2, QRect(2520, 240, 2055, 735));
    optNameOn = MakeOption(frame2, "optNameOn", QStringLiteral("付ける"),
                           QRect(120, 360, 1095, 270), &frmMain::optNameOn_Click);
    optNameOff = MakeOption(frame2, "optNameOff", QStringLiteral("なし"),
                            QRect(1200, 360, 735, 270), &frmMain::optNameOff_Click);

    auto* frameClear = new QGroupBox(QStringLiteral("前の図形"), this);
    frameClear->setObjectName(QStringLiteral("frmClear"));
    SetTwipsGeometry(frameClear, QRect(2520, 960, 2055, 735));
    optClear = MakeOption(frameClear, "optClear", QStringLiteral("消す"),
                          QRect(120, 360, 735, 270), &frmMain::optClear_Click);
    optNotClear = MakeOption(frameClear, "optNotClear", QStringLiteral("残す"),
                             QRect(1200, 360, 735, 270), &frmMain::optNotClear_Click);

    auto* frame3 = new QGroupBox(QStringLiteral("頂点の丸"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    SetTwipsGeometry(frame3, QRect(2520, 1800, 2055, 735));
    optMaruOn = MakeOption(frame3, "optMaruOn", QStringLiteral("付ける"),
                           QRect(120, 360, 1095, 270), nullptr);
    optMaruoff = MakeOption(frame3, "optMaruoff", QStringLiteral("なし"),
                            QRect(1200, 360, 735, 270), nullptr);

    auto* zukei = Place(new ChoiceList(this), "lstZukei", QRect(120, 240, 2295, 2190),
                        QStringLiteral("図形の一覧"));
    lstZukei = zukei;
    // A click reads the figure again even when its entry is already chosen, once per click.
    zukei->SetOnChoose([this](int) { lstZukei_Click(); });
    connect(zukei, &QListWidget::currentRowChanged, this, [this, zukei] {
        if (!zukei->InUserAction()) lstZukei_Click();
    });

    hsbTangen = Place(new QScrollBar(Qt::Horizontal, this), "hsbTangen", QRect(120, 2400, 2295, 270),
                      QStringLiteral("図形の一覧の幅"));
    hsbTangen->setRange(2055, 2815);
    hsbTangen->setSingleStep(200);
    hsbTangen->setPageStep(500);
    hsbTangen->setValue(2055);
    connect(hsbTangen, &QScrollBar::valueChanged, this, [this] { hsbTangen_Change(); });

    MakeButton("cmdIdou", QStringLiteral("平行移動"), QRect(3360, 2640, 1215, 495), &frmMain::cmdIdou_Click);
    MakeButton("cmdRotate", QStringLiteral("回転移動"), QRect(3360, 3240, 1215, 495), &frmMain::cmdRotate_Click);
    MakeButton("cmdTaisho", QStringLiteral("対称移動"), QRect(3360, 3840, 1215, 495), &frmMain::cmdTaisho_Click);
    MakeButton("cmdScale", QStringLiteral("拡大縮小"), QRect(3360, 4440, 1215, 510), &frmMain::cmdScale_Click);
    MakeButton("cmdFukugou", QStringLiteral("連続変形"), QRect(3360, 5040, 1215, 495), &frmMain::cmdFukugou_Click);
    MakeButton("cmdSenClear", QStringLiteral("消去"), QRect(480, 3720, 855, 375), &frmMain::cmdSenClear_Click);
    MakeButton("cmdReset", QStringLiteral("ﾘｾｯﾄ"), QRect(480, 4200, 855, 375), &frmMain::cmdReset_Click);
    MakeButton("cmdHelp", QStringLiteral("使い方"), QRect(480, 4680, 855, 375), &frmMain::cmdHelp_Click);
    MakeButton("cmdEnd", QStringLiteral("終 了"), QRect(480, 5160, 855, 375), &frmMain::cmdEnd_Click);
    MakeButton("cmdDispAll", QStringLiteral("表示"), QRect(1920, 3720, 855, 375), &frmMain::cmdDispAll_Click);
    MakeButton("cmdChouten", QStringLiteral("編集"), QRect(1920, 4200, 855, 375), &frmMain::cmdChouten_Click);
    MakeButton("cmdLoad", QStringLiteral("LOAD"), QRect(1920, 4680, 855, 390), &frmMain::cmdLoad_Click);
    MakeButton("cmdSave", QStringLiteral("SAVE"), QRect(1920, 5160, 855, 375), &frmMain::cmdSave_Click);

    pctShiki = CreateShikiArea(this);
    SetTwipsPosition(pctShiki, QPoint(4680, 0));
    pctShiki->setAccessibleName(QStringLiteral("式の表示"));
    pctCood = CreateCoodArea(this);
    SetTwipsPosition(pctCood, QPoint(4680, 1080));
    pctCood->setAccessibleName(QStringLiteral("座標の表示"));

    MakeImage("imgIdou", "idou", QRect(2880, 2640, 480, 480), false, QStringLiteral("平行移動をもう一度"), &frmMain::imgIdou_Click);
    MakeImage("imgRotate", "rotate", QRect(2880, 3240, 480, 480), false, QStringLiteral("回転移動をもう一度"), &frmMain::imgRotate_Click);
    MakeImage("Image2", "taisho", QRect(2880, 3840, 480, 480), false, QStringLiteral("対称移動の絵"), nullptr);
    MakeImage("imgScale", "scale", QRect(2880, 4440, 480, 480), false, QStringLiteral("拡大縮小をもう一度"), &frmMain::imgScale_Click);
    MakeImage("imgTaisho", "fukugou", QRect(2880, 5040, 480, 480), false, QStringLiteral("連続変形の絵"), nullptr);
    MakeImage("imgSenClear", "senclear", QRect(120, 3720, 375, 375), true, QStringLiteral("消去"), &frmMain::cmdSenClear_Click);
    MakeImage("imgAllClear", "reset", QRect(120, 4200, 375, 375), true, QStringLiteral("リセットの絵"), nullptr);
    MakeImage("imgHelp", "help", QRect(120, 4680, 375, 375), true, QStringLiteral("使い方"), &frmMain::cmdHelp_Click);
    MakeImage("imgEnd", "end", QRect(120, 5160, 375, 375), true, QStringLiteral("終了"), &frmMain::cmdEnd_Click);
    MakeImage("imgDispAll", "dispall", QRect(1560, 3720, 375, 375), true, QStringLiteral("表示"), &frmMain::cmdDispAll_Click);
    MakeImage("imgZahyo", "edit", QRect(1560, 4200, 375, 375), true, QStringLiteral("編集の絵"), nullptr);
    MakeImage("Image1", "load", QRect(1560, 4680, 375, 375), true, QStringLiteral("読み込みの絵"), nullptr);
    MakeImage("Image3", "save", QRect(1560, 5160, 375, 375), true, QStringLiteral("保存の絵"), nullptr);

    // Five full-width characters in 65 pixels: a smaller face and a narrow gap keep them whole.
    for (QRadioButton* o : {opt2D, opt3D}) {
        QFont f = o->font();
        f.setPixelSize(10);
        o->setFont(f);
        o->setStyleSheet(QStringLiteral("QRadioButton { spacing: 1px; }"));
    }

    opt3D->setChecked(true);
    optNameOff->setChecked(true);
    optNotClear->setChecked(true);
    optMaruOn->setChecked(true);

    // The list widens over the frames to its right.
    lstZukei->raise();
    hsbTangen->raise();
}

QPushButton* frmMain::MakeButton(const char* name, const QString& caption, QRect twips,
                                 void (frmMain::*handler)())
{
    auto* b = Place(new QPushButton(caption, this), name, twips, caption);
    connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return b;
}

QRadioButton* frmMain::MakeOption(QGroupBox* frame, const char* name, const QString& caption,
                                  QRect twips, void (frmMain::*handler)())
{
    auto* o = Place(new QRadioButton(caption, frame), name, twips,
                    frame->title() + QLatin1Char(' ') + caption);
    TabToChosenOption(o);
    if (handler) {
        connect(o, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on) (this->*handler)();
        });
    }
    return o;
}

ClickableImage* frmMain::MakeImage(const char* name, const char* icon, QRect twips, bool scaled,
                                   const QString& description, void (frmMain::*handler)())
{
    auto* img = Place(new ClickableImage(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon)),
                                         scaled, this),
                      name, twips, description);
    if (handler) img->SetOnClick([this, handler] { (this->*handler)(); });
    return img;
}

void frmMain::Start()
{
    StartProgramState();
    move(0, 0);
    show();
    LoadFigureIndex([this](const QString& title) { lstZukei->addItem(title); });
    ShowPrompt(QStringLiteral("通過点"));
    if (lstZukei->count() > 0) lstZukei->setCurrentRow(0);
    // The figure shown at start is where the history begins.
    history_->clear();
    LoadPace();
    actions_->ShowCurrentPace();
}

void frmMain::lstZukei_Click()
{
    if (Busy()) return;
    const int row = lstZukei->currentRow();
    if (row < 0) return;
    const QString title = lstZukei->item(row)->text();
    auto entry = std::make_unique<FigureCommand>(ListReadText(title), FigureCommand::Kind::ReadsFigure);
    if (!ShowListedFigure(row, title)) return;
    shownRow_ = row;
    figureTitle_ = title;
    Record(*history_, std::move(entry));
}

// The heading of the list redraws the figure on a fresh frame, as 表示 does.
void frmMain::lblZukei_Click() { cmdDispAll_Click(); }

void frmMain::hsbTangen_Change()
{
    SetTwipsGeometry(lstZukei, QRect(120, 240, hsbTangen->value(), 2190));
}

void frmMain::opt2D_Click() { gDim = 2; }
void frmMain::opt3D_Click() { gDim = 3; }
void frmMain::optNameOn_Click() { gShowNames = kTrue; }
void frmMain::optNameOff_Click() { gShowNames = kFalse; }
void frmMain::optClear_Click() { gClearEach = kTrue; }
void frmMain::optNotClear_Click() { gClearEach = kFalse; }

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
    auto entry = std::make_unique<FigureCommand>(FileReadText(path), FigureCommand::Kind::ReadsFigure);
    if (!LoadFigureFile(path)) return;
    figureTitle_ = path;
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

void frmMain::RecordStep(int (*repeat)(), QString (*report)())
{
    auto entry = std::make_unique<StepCommand>();
    entry->Run(repeat, report);
    Record(*history_, std::move(entry));
}

void frmMain::RecordRun(const QString& text, void (*run)())
{
    auto entry = std::make_unique<FigureCommand>(text);
    run();
    Record(*history_, std::move(entry));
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
    historyWindow_->show();
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

void frmMain::PreviewPrint()
{
    if (Busy() || ModalDialogOpen()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Tessaro"));
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        PrintWorksheet(*p, CurrentWorksheet(*history_, figureTitle_));
    });
    ShowModal(dialog);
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
    SetZoom(percent, true);
    // In full screen the window keeps the screen and its content stays centred.
    if (isFullScreen()) ApplyZoom(this, FullScreenOffset());
}

QPoint frmMain::FullScreenOffset() const
{
    const QSize screenSize = screen()->geometry().size();
    const QSize content(Twips(9600), Twips(5640));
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
    SetZoom(LargestZoomFitting(QSize(9600, 5640), screen()->geometry().size()), false);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager the full-screen state alone does not resize the window.
    setGeometry(screen()->geometry());
    showFullScreen();
    ApplyZoom(this, FullScreenOffset());
    actions_->Find("actLeaveFullScreen")->setEnabled(true);
}

void frmMain::LeaveFullScreen()
{
    if (Busy() || !isFullScreen()) return;
    actions_->Find("actLeaveFullScreen")->setEnabled(false);
    showNormal();
    SetZoom(zoomBeforeFullScreen_, false);
    ApplyZoom(this);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A run in progress ends after its current step, so that the program ends at once.
    RunInProgress::RequestStop();
    event->accept();
    QCoreApplication::quit();
}
