#pragma once

#include "scene/scene_host.h"
#include "web/web_surface.h"

#include <string>

// The scene's pictures and window hooks in the browser: the coordinate area and the formula
// panel with the desktop's sizes, colours and fonts, and a long drawing that hands the browser
// its turn (emscripten_sleep(0), the program being built with Asyncify) every 16 ms, so that the
// page repaints and answers meanwhile. The page asks a drawing to stop (Esc) by setting its
// module's stopRequested; nothing else of the page calls the module while a command runs.
class WebHost : public SceneHost {
public:
    WebHost();

    WebSurface& Cood() { return cood_; }
    WebSurface& Shiki() { return shiki_; }
    // The panel's lines as last described, one a line (LF between).
    const std::u16string& PanelDescription() const { return panel_; }
    // True while a drawing runs.
    bool Drawing() const { return depth_ > 0; }

    Surface* CoodSurface() override { return &cood_; }
    Surface* ShikiSurface() override { return &shiki_; }
    void LetWindowRepaint() override;
    bool KeepAnswering() override;
    void BeginDrawing() override;
    void EndDrawing() override;
    void FlushPictures() override;
    void DescribePanel(const std::u16string& lines) override { panel_ = lines; }
    void BeginRun() override;
    void EndRun() override;
    bool RunStopRequested() override;
    // During a run the pictures are brought up to date on the browser's turns and at its end,
    // not after each drawing.
    bool RunActive() override { return runDepth_ > 0; }
    void Pause(int ms) override;
    PictureKeep KeepPicture(PictureId which) override;
    void PutBackPicture(PictureId which, const PictureKeep& kept) override;

private:
    // Once 16 ms have passed since the browser's last turn: has the page paint the pictures and
    // gives the browser its turn.
    void AnswerPage();
    // The page's Esc reached the module.
    void NoteStop();

    WebSurface cood_;
    WebSurface shiki_;
    std::u16string panel_;
    int depth_ = 0;
    bool stopRequested_ = false;
    int runDepth_ = 0;
    bool runStopRequested_ = false;
    double lastTurn_ = 0;
};

// The host the scene draws on from now on; one for the life of the page.
WebHost& InstallWebHost();
