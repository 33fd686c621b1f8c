#include "ui/main/main_actions.h"

#include "geometry/exercise.h"
#include "scene/lesson_options.h"
#include "ui/main/pace_setting.h"
#include "ui/main/zoom.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QStringList>

namespace {

QKeySequence Keys(QKeyCombination k) { return QKeySequence(k); }

// Tooltips of the main window's controls (the formula panel has none: a screen reader speaks its
// lines, and an empty panel would speak the tooltip instead): what each does, and the action whose shortcut it shares.
struct ControlTip {
    const char* control;
    const char* tip;
    const char* actions; // the actions whose shortcuts it names, blank-separated; nullptr: none
};
// clang-format off
const ControlTip kTips[] = {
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

} // namespace

const std::vector<MainActionRow>& MainActionTable()
{
    // clang-format off
    static const std::vector<MainActionRow> rows = {
        {"actUndo", "元に戻す", {QKeySequence::Undo, Keys(Qt::CTRL | Qt::Key_Z)}, "最後の操作を取り消して、図形と画面をその前に戻します", &MainHandlers::undo, ActionPlace::Menu},
        {"actRedo", "やり直し", {Keys(Qt::CTRL | Qt::Key_Y), Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo}, "取り消した操作の結果をもう一度表示します", &MainHandlers::redo, ActionPlace::Menu},
        {"actHistory", "履歴", {Keys(Qt::CTRL | Qt::Key_H)}, "これまでの操作の一覧を開きます", &MainHandlers::showHistory, ActionPlace::Menu},
        {"actPrint", "印刷…", {QKeySequence::Print, Keys(Qt::CTRL | Qt::Key_P)}, "図形の題名・図・操作・頂点の表を1ページに印刷します", &MainHandlers::print, ActionPlace::Menu},
        {"actPaceFast", "速い", {}, "待たずに続けて描きます", &MainHandlers::paceFast, ActionPlace::PaceMenu},
        {"actPaceNormal", "ふつう", {}, "描くたびに0.3秒待ちます", &MainHandlers::paceNormal, ActionPlace::PaceMenu},
        {"actPaceSlow", "ゆっくり", {}, "描くたびに1秒待ちます", &MainHandlers::paceSlow, ActionPlace::PaceMenu},
        {"actJoinPoints", "対応する点を結ぶ", {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_L)}, "動かすたびに、前の位置の頂点と今の頂点を緑の点線で結びます", &MainHandlers::joinPoints, ActionPlace::CheckMenu},
        {"actPrimeNames", "頂点の名前に ′", {}, "動かした図形の頂点の名前を A′, B′, … にします（頂点の名前を付けるとき）", &MainHandlers::primeNames, ActionPlace::CheckMenu},
        {"actShowPeriod", "もとに戻る回数", {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}, "続けて動かしたとき、何回でもとの位置に戻ったかを表示します", &MainHandlers::showPeriod, ActionPlace::CheckMenu},
        {"actExerciseTranslation", "平行移動", {}, "灰色の図形に平行移動で重ねる問題を出します", &MainHandlers::exerciseTranslation, ActionPlace::ExerciseMenu},
        {"actExerciseRotation", "回転移動", {}, "灰色の図形に回転移動で重ねる問題を出します", &MainHandlers::exerciseRotation, ActionPlace::ExerciseMenu},
        {"actExerciseReflection", "対称移動", {}, "灰色の図形に対称移動で重ねる問題を出します", &MainHandlers::exerciseReflection, ActionPlace::ExerciseMenu},
        {"actExerciseMixed", "いろいろ", {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}, "二つの移動を続けて重ねる問題を出します", &MainHandlers::exerciseMixed, ActionPlace::ExerciseMenu},
        {"actShowAnswer", "答えを見る", {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}, "問題の図形をつくった移動を行って見せます", &MainHandlers::showAnswer, ActionPlace::ExerciseMenu},
        {"actStopExercise", "練習をやめる", {}, "灰色の図形を消して練習を終わります", &MainHandlers::stopExercise, ActionPlace::ExerciseMenu},
        {"actCopy", "図をコピー", {QKeySequence::Copy}, "座標の図をクリップボードにコピーします", &MainHandlers::copy, ActionPlace::Menu},
        {"actExport", "図を保存…", {Keys(Qt::CTRL | Qt::Key_E)}, "座標の図を PNG・SVG・PDF のファイルに保存します", &MainHandlers::exportPicture, ActionPlace::Menu},
        {"actZoomIn", "拡大", {QKeySequence::ZoomIn, Keys(Qt::CTRL | Qt::Key_Plus), Keys(Qt::CTRL | Qt::Key_Equal)}, "画面を一段大きく表示します", &MainHandlers::zoomIn, ActionPlace::ZoomMenu},
        {"actZoomOut", "縮小", {QKeySequence::ZoomOut, Keys(Qt::CTRL | Qt::Key_Minus)}, "画面を一段小さく表示します", &MainHandlers::zoomOut, ActionPlace::ZoomMenu},
        {"actZoomReset", "100 % に戻す", {Keys(Qt::CTRL | Qt::Key_0)}, "画面をもとの大きさで表示します", &MainHandlers::resetZoom, ActionPlace::ZoomMenu},
        {"actFullScreen", "全画面表示", {Keys(Qt::Key_F11), QKeySequence::FullScreen}, "画面いっぱいに表示します。F11 か Esc で戻ります", &MainHandlers::fullScreen, ActionPlace::Menu},
        {"actLeaveFullScreen", "全画面表示をやめる", {Keys(Qt::Key_Escape)}, "全画面表示からもとの表示に戻ります", &MainHandlers::leaveFullScreen, ActionPlace::KeysOnly},
        {"actHelp", "使い方", {QKeySequence::HelpContents, Keys(Qt::Key_F1)}, "使い方の説明を表示します", &MainHandlers::help, ActionPlace::KeysOnly},
        {"actLoad", "LOAD", {QKeySequence::Open}, "図形ファイルを読み込みます", &MainHandlers::load, ActionPlace::KeysOnly},
        {"actSave", "SAVE", {QKeySequence::Save}, "図形をファイルに保存します", &MainHandlers::save, ActionPlace::KeysOnly},
        {"actQuit", "終了", {QKeySequence::Quit, Keys(Qt::CTRL | Qt::Key_Q)}, "プログラムを終了します", &MainHandlers::quit, ActionPlace::KeysOnly},
        {"actMenu", "メニュー", {Keys(Qt::Key_Menu), Keys(Qt::SHIFT | Qt::Key_F10)}, "メニューを開きます", &MainHandlers::openMenu, ActionPlace::KeysOnly},
        {"actMoveByVector", "ベクトルで平行移動…", {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_T)}, "x・y・z 方向の量を指定して、一度に平行移動します", &MainHandlers::moveByVector, ActionPlace::MoveMenu},
        {"actTurnAboutCentre", "点を中心に回転…", {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, "回転の中心と角度を指定して回転移動します。２次元表示では座標をクリックして中心を決められます", &MainHandlers::turnAboutCentre, ActionPlace::MoveMenu},
        {"actReflectInLine", "直線について対称…", {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_M)}, "直線上の2点を指定して、その直線について対称移動します。２次元表示では座標をクリックして点を決められます", &MainHandlers::reflectInLine, ActionPlace::MoveMenu},
        {"actReflectInPoint", "点について対称…", {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}, "対称の中心を指定して点対称移動します。２次元表示では座標をクリックして中心を決められます", &MainHandlers::reflectInPoint, ActionPlace::MoveMenu},
        {"actScaleFromCentre", "点を中心に拡大縮小…", {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_D)}, "中心と倍率を指定して拡大縮小します。２次元表示では座標をクリックして中心を決められます", &MainHandlers::scaleFromCentre, ActionPlace::MoveMenu},
    };
    // clang-format on
    return rows;
}

bool MainActionsBlocked()
{
    return DrawingInProgress::Active() || ModalDialogOpen() ||
           QApplication::activeModalWidget() != nullptr;
}

MainActions::MainActions(QWidget& window, const MainHandlers& handlers)
    : window_(window),
      zoomTo_(handlers.zoomTo)
{
    // The pace group belongs to the window: the choices stay exclusive before any menu exists.
    auto* paces = new QActionGroup(&window);
    for (const MainActionRow& row : MainActionTable()) {
        auto* a = new QAction(QString::fromUtf8(row.text), &window);
        a->setObjectName(QString::fromLatin1(row.name));
        // Standard keys can map to nothing, or to a key another row also names.
        QList<QKeySequence> keys;
        for (const QKeySequence& k : row.keys)
            if (!k.isEmpty() && !keys.contains(k)) keys.append(k);
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setToolTip(QString::fromUtf8(row.tip));
        a->setStatusTip(QString::fromUtf8(row.tip));
        QObject::connect(a, &QAction::triggered, &window, [run = handlers.*row.run] {
            if (!MainActionsBlocked()) run();
        });
        window.addAction(a);
        if (row.place == ActionPlace::CheckMenu) a->setCheckable(true);
        else if (row.place == ActionPlace::PaceMenu) {
            a->setCheckable(true);
            paces->addAction(a);
        }
        actions_.push_back(a);
    }
    // Esc belongs to the dialogs and the running drawing except in full screen.
    Find("actLeaveFullScreen")->setEnabled(false);
    ShowCurrentPace();
    ShowLessonOptions();
    ShowExerciseState();

    for (const char* name : {"pctCood", "pctShiki"}) {
        auto* area = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (!area) continue;
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(area, &QWidget::customContextMenuRequested, &window,
                         [this, area](QPoint at) { ShowContextMenu(area, at); });
    }
    SetToolTips();
}

void MainActions::EnsureMenus()
{
    if (menu_) return;
    menu_ = new QMenu(&window_);
    zoomMenu_ = new QMenu(QStringLiteral("表示倍率"), &window_);
    paceMenu_ = new QMenu(QStringLiteral("速さ"), &window_);
    moveMenu_ = new QMenu(QStringLiteral("点や直線を決めて移動"), &window_);
    exerciseMenu_ = new QMenu(QStringLiteral("練習問題"), &window_);
    menu_->setObjectName(QStringLiteral("ContextMenu"));
    zoomMenu_->setObjectName(QStringLiteral("ZoomMenu"));
    paceMenu_->setObjectName(QStringLiteral("PaceMenu"));
    paceMenu_->setToolTipsVisible(true);
    moveMenu_->setObjectName(QStringLiteral("MoveMenu"));
    moveMenu_->setToolTipsVisible(true);
    exerciseMenu_->setObjectName(QStringLiteral("ExerciseMenu"));
    exerciseMenu_->setToolTipsVisible(true);
    const std::vector<MainActionRow>& rows = MainActionTable();
    for (std::size_t i = 0; i < rows.size() && i < actions_.size(); ++i) {
        const MainActionRow& row = rows[i];
        QAction* a = actions_[i];
        if (row.place == ActionPlace::Menu || row.place == ActionPlace::CheckMenu)
            menu_->addAction(a);
        else if (row.place == ActionPlace::ZoomMenu) zoomMenu_->addAction(a);
        else if (row.place == ActionPlace::MoveMenu) moveMenu_->addAction(a);
        else if (row.place == ActionPlace::ExerciseMenu) {
            // The answer and the end stand apart from the kinds of exercise.
            if (QLatin1String(row.name) == QLatin1String("actShowAnswer"))
                exerciseMenu_->addSeparator();
            exerciseMenu_->addAction(a);
        } else if (row.place == ActionPlace::PaceMenu) paceMenu_->addAction(a);
        // The pace entries follow the history entries, before the picture's.
        if (QLatin1String(row.name) == QLatin1String("actPaceSlow")) menu_->addMenu(paceMenu_);
        // The exercises follow the lesson aids.
        if (QLatin1String(row.name) == QLatin1String("actShowPeriod"))
            menu_->addMenu(exerciseMenu_);
    }

    zoomMenu_->addSeparator();
    auto* steps = new QActionGroup(zoomMenu_);
    for (int percent : ZoomSteps()) {
        auto* a = zoomMenu_->addAction(QStringLiteral("%1 %").arg(percent));
        a->setObjectName(QStringLiteral("actZoom%1").arg(percent));
        a->setData(percent);
        a->setCheckable(true);
        steps->addAction(a);
        QObject::connect(a, &QAction::triggered, &window_, [zoomTo = zoomTo_, percent] {
            if (!MainActionsBlocked()) zoomTo(percent);
        });
    }
    QObject::connect(zoomMenu_, &QMenu::aboutToShow, zoomMenu_, [steps, &window = window_] {
        const int largest = LargestZoomOnScreen(window);
        for (QAction* a : steps->actions()) {
            a->setChecked(a->objectName() == QStringLiteral("actZoom%1").arg(CurrentZoom()));
            // The steps that do not fit the screen are shown but cannot be chosen.
            a->setEnabled(a->data().toInt() <= largest);
        }
    });
    // The zoom steps stand second to last, before full screen.
    menu_->insertMenu(Find("actFullScreen"), zoomMenu_);
    // The moves of the lessons come first, apart from the rest.
    menu_->insertSeparator(menu_->actions().value(0));
    menu_->insertMenu(menu_->actions().value(0), moveMenu_);
    QObject::connect(paceMenu_, &QMenu::aboutToShow, paceMenu_, [this] { ShowCurrentPace(); });
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { ShowLessonOptions(); });
    QObject::connect(exerciseMenu_, &QMenu::aboutToShow, exerciseMenu_,
                     [this] { ShowExerciseState(); });
}

QMenu* MainActions::ContextMenu()
{
    EnsureMenus();
    return menu_;
}

QMenu* MainActions::ZoomMenu()
{
    EnsureMenus();
    return zoomMenu_;
}

QMenu* MainActions::PaceMenu()
{
    EnsureMenus();
    return paceMenu_;
}

QMenu* MainActions::MoveMenu()
{
    EnsureMenus();
    return moveMenu_;
}

QMenu* MainActions::ExerciseMenu()
{
    EnsureMenus();
    return exerciseMenu_;
}

void MainActions::ShowCurrentPace()
{
    const struct {
        const char* action;
        Pace pace;
    } paces[] = {
        {"actPaceFast", Pace::Fast}, {"actPaceNormal", Pace::Normal}, {"actPaceSlow", Pace::Slow}};
    for (const auto& p : paces)
        if (QAction* a = Find(p.action)) a->setChecked(p.pace == CurrentPace());
}

void MainActions::ShowLessonOptions()
{
    const struct {
        const char* action;
        bool on;
    } aids[] = {{"actJoinPoints", lessonAids.joinPoints},
                {"actPrimeNames", lessonAids.primeNames},
                {"actShowPeriod", lessonAids.showPeriod}};
    for (const auto& aid : aids)
        if (QAction* a = Find(aid.action)) a->setChecked(aid.on);
}

void MainActions::ShowExerciseState()
{
    for (const char* name : {"actShowAnswer", "actStopExercise"})
        if (QAction* a = Find(name)) a->setEnabled(CurrentExercise().running);
}

QAction* MainActions::Find(const char* name) const
{
    for (QAction* a : actions_)
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

void MainActions::ShowContextMenu(QWidget* over, QPoint at)
{
    if (MainActionsBlocked()) return;
    ContextMenu()->popup(over->mapToGlobal(at));
}

void MainActions::SetToolTips()
{
    for (const ControlTip& t : kTips) {
        auto* w = window_.findChild<QWidget*>(QString::fromLatin1(t.control));
        if (!w) continue;
        QStringList keys;
        for (const QString& name : QString::fromLatin1(t.actions ? t.actions : "")
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (const QAction* a = Find(name.toLatin1().constData()))
                keys << a->shortcut().toString(QKeySequence::NativeText);
        QString tip = QString::fromUtf8(t.tip);
        if (!keys.isEmpty())
            tip += QStringLiteral("（") + keys.join(QStringLiteral("、")) + QStringLiteral("）");
        w->setToolTip(tip);
    }
}
