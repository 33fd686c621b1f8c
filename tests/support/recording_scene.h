#pragma once

#include "raster/recording_surface.h"
#include "scene/scene_host.h"

#include <memory>
#include <string>
#include <vector>

// A recorded picture as an undo entry keeps it: its primitives and drawing state.
class RecordedPicture : public PictureMemento {
public:
    RecordedPicture(const RecordingSurface& s) : list(s.List()), state(s.State()) {}
    bool SamePicture(const PictureMemento& other) const override
    {
        const auto* o = dynamic_cast<const RecordedPicture*>(&other);
        return o && o->state == state && Primitives(o->list) == Primitives(list);
    }
    static std::vector<DrawPrimitive> Primitives(const PrimitiveList& l)
    {
        std::vector<DrawPrimitive> all;
        l.ForEach([&](const DrawPrimitive& p) { all.push_back(p); });
        return all;
    }

    PrimitiveList list;
    PictureState state;
};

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
    // A run starts without a stop asked for, as each Esc belongs to one run.
    void BeginRun() override
    {
        if (runDepth++ == 0) stopped = false;
    }
    void EndRun() override { --runDepth; }
    bool RunStopRequested() override { return stopped; }
    // Esc pressed during the pause numbered escAtPause (from 0).
    void Pause(int ms) override
    {
        if (static_cast<int>(pauses.size()) == escAtPause) stopped = true;
        pauses.push_back(ms);
    }
    PictureKeep KeepPicture(PictureId which) override
    {
        return std::make_shared<RecordedPicture>(Of(which));
    }
    void PutBackPicture(PictureId which, const PictureKeep& kept) override
    {
        const auto* k = dynamic_cast<const RecordedPicture*>(kept.get());
        if (!k) return;
        Of(which).PutBack(k->list);
        Of(which).SetState(k->state);
    }
    RecordingSurface& Of(PictureId which) { return which == PictureId::Cood ? cood : shiki; }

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
    int runDepth = 0;
    bool stopped = false;
    int escAtPause = -1;
    std::vector<int> pauses;

private:
    SceneHost* before_;
};
