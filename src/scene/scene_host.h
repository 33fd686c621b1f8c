#pragma once

#include <memory>
#include <string>

class Surface;

// The two pictures of the main window.
enum class PictureId { Cood, Shiki };

// What a front end keeps of a picture to put it back pixel for pixel: opaque to the core, which
// only asks whether two hold the same picture.
class PictureMemento {
public:
    virtual ~PictureMemento() = default;
    virtual bool SamePicture(const PictureMemento& other) const = 0;
};
using PictureKeep = std::shared_ptr<const PictureMemento>;
// Both null, or both holding the same picture.
bool SamePicture(const PictureKeep& a, const PictureKeep& b);

// What the scene's drawing needs from the window system it runs in: the pictures to draw on and
// the few hooks of a long drawing. Every answer has a default for a front end that has nothing to
// give (no pictures, no messages to handle, nobody to stop a drawing); the desktop installs its
// own at start-up, the page its own, the core's tests theirs.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    // The coordinate area and the formula panel; null while there is none (the scene's routines
    // then draw nothing there).
    virtual Surface* CoodSurface() { return nullptr; }
    virtual Surface* ShikiSurface() { return nullptr; }

    // Lets the window repaint and handle its pending messages other than input.
    virtual void LetWindowRepaint() {}
    // Called often during a long drawing, which keeps the window answering; true once the user
    // has asked the drawing in progress to stop (Esc).
    virtual bool KeepAnswering() { return false; }
    // A drawing begins and ends (the desktop shows the hourglass and ignores input meanwhile);
    // the calls nest.
    virtual void BeginDrawing() {}
    virtual void EndDrawing() {}
    // True during a run of steps: the run brings the screen up to date at its end.
    virtual bool RunActive() { return false; }
    // Brings the screen up to date with both pictures now, at the end of a drawing.
    virtual void FlushPictures() {}
    // The formula panel's printed lines, one a line (LF between), as a screen reader tells them.
    virtual void DescribePanel(const std::u16string& lines) { (void)lines; }

    // A run of steps begins and ends (the calls nest): the front end watches for Esc meanwhile.
    virtual void BeginRun() {}
    virtual void EndRun() {}
    // True once the user has asked the run in progress to stop after its current step.
    virtual bool RunStopRequested() { return false; }
    // Waits ms milliseconds with the window answering and input other than Esc ignored.
    virtual void Pause(int ms) { (void)ms; }

    // A picture as the front end keeps it for an undo entry, and putting it back; null for none
    // (nothing is put back then).
    virtual PictureKeep KeepPicture(PictureId which)
    {
        (void)which;
        return nullptr;
    }
    virtual void PutBackPicture(PictureId which, const PictureKeep& kept)
    {
        (void)which, (void)kept;
    }
};

// The host the scene uses; without one, a host that does nothing. Returns the host installed
// before (null for none).
SceneHost* SetSceneHost(SceneHost* host);
SceneHost& CurrentSceneHost();

// The current host's pictures.
Surface* CoodSurface();
Surface* ShikiSurface();

// Held for the length of a drawing: the host's BeginDrawing, then its EndDrawing on every path
// out.
class SceneDrawing {
public:
    SceneDrawing() : host_(CurrentSceneHost()) { host_.BeginDrawing(); }
    ~SceneDrawing() { host_.EndDrawing(); }
    SceneDrawing(const SceneDrawing&) = delete;
    SceneDrawing& operator=(const SceneDrawing&) = delete;

private:
    SceneHost& host_;
};
