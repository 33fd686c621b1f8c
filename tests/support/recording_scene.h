#pragma once

#include "raster/recording_surface.h"
#include "scene/scene_host.h"

#include <string>

// The scene's host for a test without a window: the coordinate area and the formula panel at the
// desktop's sizes, fonts and colours, each keeping what was drawn since its last erase, and the
// window hooks counted. Installed while it lives.
class RecordingScene : public SceneHost {
public:
    static constexpr Rgb kWhite = MakeRgb(255, 255, 255);
    static constexpr Rgb kBlack = MakeRgb(0, 0, 0);
    static constexpr Rgb kBlue = MakeRgb(0, 0, 255);

    RecordingScene()
        : cood(321, 297, kWhite, kBlack, {FontFace::System, 18}),
          shiki(322, 71, kBlue, kWhite, {FontFace::Mincho, 18}),
          before_(SetSceneHost(this))
    {}
    ~RecordingScene() override { SetSceneHost(before_); }
    RecordingScene(const RecordingScene&) = delete;
    RecordingScene& operator=(const RecordingScene&) = delete;

    Surface* CoodSurface() override { return &cood; }
    Surface* ShikiSurface() override { return &shiki; }
    void LetWindowRepaint() override { ++repaints; }
    // Asks the drawing to stop once it has kept the window answering stopAfter times.
    bool KeepAnswering() override { return ++answered > stopAfter; }
    void BeginDrawing() override
    {
        ++drawings;
        ++depth;
    }
    void EndDrawing() override { --depth; }
    bool RunActive() override { return runActive; }
    void FlushPictures() override { ++flushes; }
    void DescribePanel(const std::u16string& lines) override { description = lines; }

    RecordingSurface cood;
    RecordingSurface shiki;
    int repaints = 0;
    int answered = 0;
    int stopAfter = 1 << 30;
    int drawings = 0;
    int depth = 0;
    bool runActive = false;
    int flushes = 0;
    std::u16string description;

private:
    SceneHost* before_;
};
