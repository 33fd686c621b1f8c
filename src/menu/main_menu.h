#pragma once

#include <vector>

// Where an action of the main window appears besides its shortcut.
// PaceMenu entries are the choices of the 速さ submenu, one of them checked; CheckMenu entries
// stand in the context menu with a check mark each; MoveMenu entries are the 点や直線を決めて移動
// submenu's, ExerciseMenu entries the 練習問題 submenu's, ExerciseCheckMenu entries stand there with
// a check mark each. ViewCheck entries are checks of the context menu too, for the view (方眼,
// 広く表示): choosing one draws the area again.
enum class ActionPlace {
    Menu,
    ZoomMenu,
    PaceMenu,
    CheckMenu,
    ViewCheck,
    MoveMenu,
    ExerciseMenu,
    ExerciseCheckMenu,
    KeysOnly
};

// The keys each platform names for itself; the front end gives them their platform's keys.
enum class StandardKey {
    Undo,
    Redo,
    Print,
    Copy,
    ZoomIn,
    ZoomOut,
    FullScreen,
    HelpContents,
    Open,
    Save,
    Quit
};

// One key of an action: a standard key, or keys in portable text ("Ctrl+Shift+T", "F11").
struct ActionKey {
    const char* portable = nullptr; // null for a standard key
    StandardKey standard = StandardKey::Undo;
};

// One row of the main window's action table.
struct MainActionRow {
    const char* name; // the action's name
    const char* text; // menu text, UTF-8
    std::vector<ActionKey> keys; // the first one is shown in menus and tooltips
    const char* tip; // what it does, UTF-8
    ActionPlace place;
    // In the browser, where the browser keeps the desktop's key for itself: the key used instead
    // (portable text); null where the desktop's keys serve.
    const char* pageKey = nullptr;
};

// Every context-menu entry and shortcut of the main window, in menu order.
const std::vector<MainActionRow>& MainActionTable();
// The row of the action named, null for none.
const MainActionRow* FindMainAction(const char* name);

// The titles of the context menu's submenus.
inline constexpr const char* kZoomMenuTitle = "表示倍率";
inline constexpr const char* kPaceMenuTitle = "速さ";
inline constexpr const char* kMoveMenuTitle = "点や直線を決めて移動";
inline constexpr const char* kExerciseMenuTitle = "練習問題";

// A tooltip of a main window control: what it does, and the actions whose shortcuts it names
// (blank-separated; null: none), written after it as "（Ctrl+O）".
struct ControlTip {
    const char* control;
    const char* tip;
    const char* actions;
};
const std::vector<ControlTip>& MainControlTips();
