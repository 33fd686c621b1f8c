#pragma once

#include <QRect>
#include <QWidget>

#include <memory>

class MainActions;
class PictureArea;
class QLabel;
class QListWidget;
class QRadioButton;
class QScrollBar;
class QUndoStack;
struct ProgramSnapshot;
class Lessons;
class frmHelp;
class HistoryWindow;
class frmIdou;
class frmRotate;
class frmScale;
class frmTaisho;
enum class Pace;

// The main window: figure list, display options, commands, coordinate area and formula panel.
class frmMain : public QWidget {
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up sequence: start values, placement, the figure list, the prompt, and the
    // selection of the first figure.
    void Start();

    void lstZukei_Click();
    void lblZukei_Click();
    void hsbTangen_Change();
    // The option of mode dim checked, as a click does.
    void SelectDisplayMode(int dim);
    void opt2D_Click();
    void opt3D_Click();
    void optNameOn_Click();
    void optNameOff_Click();
    void optClear_Click();
    void optNotClear_Click();
    void optMaruOn_Click();
    void optMaruoff_Click();
    void cmdIdou_Click();
    void cmdRotate_Click();
    void cmdTaisho_Click();
    void cmdScale_Click();
    void cmdFukugou_Click();
    void cmdSenClear_Click();
    void cmdReset_Click();
    void cmdHelp_Click();
    void cmdEnd_Click();
    void cmdDispAll_Click();
    void cmdChouten_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void imgIdou_Click();
    void imgRotate_Click();
    void imgScale_Click();

    MainActions& Actions() const { return *actions_; }
    // The lesson features: the moves about a point or a line, the exercises, the lesson aids.
    Lessons& LessonFeatures() const { return *lessons_; }

    // The undo history of the commands; undo and redo do nothing while a dialog is open or a
    // drawing runs.
    QUndoStack& History() { return *history_; }
    void Undo();
    void Redo();
    // What LOAD does once its dialog has given a path: read, draw, and record the entry.
    void OpenFigureFile(const QString& path);
    // The title of the figure read last: the list entry, or the path of the file.
    QString FigureTitle() const;

    // Beyond the layout, reached by shortcuts and the context menu.
    void CopyToClipboard();
    void ExportToFile();
    void OpenContextMenu();
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    void ToggleFullScreen();
    void LeaveFullScreen();
    // Shows every window at percent, one of the zoom steps, and remembers it.
    void ShowZoom(int percent);
    void ShowHistoryWindow();
    void PreviewPrint();
    // 練習問題のプリント…: the chooser, then the sheet of the current figure in the print preview.
    void PreviewExerciseSheet();
    // Sets the pace of the runs, remembers it and checks its 速さ entry.
    void ChoosePace(Pace pace);
    // 方眼 or 広く表示 chosen: on becomes off and off on, remembered, and the area drawn again.
    void ToggleViewOption(const char* action);
    HistoryWindow* OpenedHistoryWindow() const { return historyWindow_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab enters an option group at its chosen option.
    bool focusNextPrevChild(bool next) override;
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    // Where the content stands in full screen: centred on the window colour.
    QPoint FullScreenOffset() const;
    // The window's frame on the screen; in full screen, the centred content's.
    QRect ContentFrame() const;
    // The history window stays beside the main window when that changes its size.
    void KeepHistoryWindowBeside();
    // Runs a step or a routine and records it in the history, the routine named by text.
    void RecordStep(int (*repeat)(), std::u16string (*report)());
    void RecordRun(const QString& text, void (*run)());
    void ShowUndoTexts();
    // After an undo or a redo: the list and the option buttons show each state put back, one
    // after the other as the entries ran, without running their handlers.
    void ShowRestoredStates();
    void ShowRestored(const ProgramSnapshot& s);

    QLabel* lblZukei = nullptr;
    QListWidget* lstZukei = nullptr;
    QScrollBar* hsbTangen = nullptr;
    QRadioButton* opt2D = nullptr;
    QRadioButton* opt3D = nullptr;
    QRadioButton* optNameOn = nullptr;
    QRadioButton* optNameOff = nullptr;
    QRadioButton* optClear = nullptr;
    QRadioButton* optNotClear = nullptr;
    QRadioButton* optMaruOn = nullptr;
    QRadioButton* optMaruoff = nullptr;
    PictureArea* pctShiki = nullptr;
    PictureArea* pctCood = nullptr;

    std::unique_ptr<frmIdou> idou_;
    std::unique_ptr<frmRotate> rotate_;
    std::unique_ptr<frmScale> scale_;
    std::unique_ptr<frmTaisho> taisho_;
    std::unique_ptr<frmHelp> help_;
    QUndoStack* history_ = nullptr;
    std::unique_ptr<Lessons> lessons_;
    // The history's index the list and the options show.
    int shownIndex_ = 0;
    std::unique_ptr<MainActions> actions_;
    // The zoom to go back to when full screen ends.
    int zoomBeforeFullScreen_ = 100;
    std::unique_ptr<HistoryWindow> historyWindow_;
};
