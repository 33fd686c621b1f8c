/*
 * Creates the coordinate area and the formula panel and lets the scene reach them through one
 * DesktopSceneHost. Each Create call records its new widget in a weak pointer and installs the
 * host. The host looks the area up again at each call, so it follows a replaced, deleted or
 * forgotten area. Begin and End calls for drawings and runs belong in pairs, because the host
 * holds the guard objects that live between them.
 */
#include "display/display_areas.h"

#include "desktop_platform/qt_text.h"
#include "display/picture_snapshot.h"
#include "scene/scene_host.h"
#include "widgets/event_pump.h"
#include "widgets/picture_area.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace {

// QPointer turns null by itself when the widget is deleted, for instance by its parent, so no
// destructor has to report back here.
QPointer<PictureArea>& Cood()
{
    static QPointer<PictureArea> area;
    return area;
}

QPointer<PictureArea>& Shiki()
{
    static QPointer<PictureArea> area;
    return area;
}

QFont AreaFont(const char* family)
{
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(18); // 13.5 pt at the design resolution
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// A picture area's snapshot as the core's undo entries keep it.
class KeptPicture : public PictureMemento {
public:
    explicit KeptPicture(PictureSnapshot snapshot) : snapshot_(std::move(snapshot)) {}
    bool SamePicture(const PictureMemento& other) const override
    {
        // A memento of another class compares unequal, because the pointer cast then gives null.
        const auto* o = dynamic_cast<const KeptPicture*>(&other);
        return o && o->snapshot_ == snapshot_;
    }
    const PictureSnapshot& Snapshot() const { return snapshot_; }

private:
    PictureSnapshot snapshot_;
};

PictureArea* AreaOf(PictureId which) { return which == PictureId::Cood ? CoodArea() : ShikiArea(); }

// The scene's pictures and window hooks on the desktop: the areas, the event pump, the hourglass.
class DesktopSceneHost : public SceneHost {
public:
    Surface* CoodSurface() override { return CoodArea(); }
    Surface* ShikiSurface() override { return ShikiArea(); }
    void LetWindowRepaint() override { LetWindowProcessMessages(); }
    bool KeepAnswering() override { return KeepWindowAnswering(); }
    // One guard is pushed per call, so drawings may nest; EndDrawing destroys the newest, and
    // without an open drawing it does nothing.
    void BeginDrawing() override { drawings_.push_back(std::make_unique<DrawingInProgress>()); }
    void EndDrawing() override
    {
        if (!drawings_.empty()) drawings_.pop_back();
    }
    bool RunActive() override { return RunInProgress::Active(); }
    void FlushPictures() override { FlushDisplayAreas(); }
    void DescribePanel(const std::u16string& lines) override
    {
        if (PictureArea* a = ShikiArea()) a->setAccessibleDescription(Q(lines));
    }
    void BeginRun() override { runs_.push_back(std::make_unique<RunInProgress>()); }
    void EndRun() override
    {
        if (!runs_.empty()) runs_.pop_back();
    }
    bool RunStopRequested() override { return RunInProgress::StopRequested(); }
    void Pause(int ms) override { WaitIgnoringInput(ms); }
    PictureKeep KeepPicture(PictureId which) override
    {
        PictureArea* area = AreaOf(which);
        if (!area) return nullptr;
        return std::make_shared<KeptPicture>(SavePicture(area));
    }
    void PutBackPicture(PictureId which, const PictureKeep& kept) override
    {
        // The cast gives null for a null keep, as KeepPicture returns without an area, and for a
        // memento of another class; nothing is restored then. A missing area is caught in
        // RestorePicture.
        const auto* k = dynamic_cast<const KeptPicture*>(kept.get());
        if (k) RestorePicture(AreaOf(which), k->Snapshot());
    }

private:
    std::vector<std::unique_ptr<DrawingInProgress>> drawings_;
    std::vector<std::unique_ptr<RunInProgress>> runs_;
};

void InstallSceneHost()
{
    // Static, so the pointer given to SetSceneHost stays valid after the return; creating the
    // second area hands over the same host again.
    static DesktopSceneHost host;
    SetSceneHost(&host);
}

} // namespace

PictureArea* CreateCoodArea(QWidget* parent)
{
    // 4845 x 4485 twips.
    auto* area = new PictureArea(QSize(323, 299), QColor(255, 255, 255), QColor(0, 0, 0),
                                 AreaFont("System"), parent);
    area->setObjectName(QStringLiteral("pctCood"));
    Cood() = area;
    InstallSceneHost();
    return area;
}

PictureArea* CreateShikiArea(QWidget* parent)
{
    // 4860 x 1095 twips; white text on pure blue.
    auto* area = new PictureArea(QSize(324, 73), QColor(0, 0, 255), QColor(255, 255, 255),
                                 AreaFont("ＭＳ 明朝"), parent);
    area->setObjectName(QStringLiteral("pctShiki"));
    Shiki() = area;
    InstallSceneHost();
    return area;
}

PictureArea* CoodArea() { return Cood().data(); }
PictureArea* ShikiArea() { return Shiki().data(); }

// Drops the references without deleting the widgets. The host stays installed and answers with
// null surfaces until an area is created again.
void ForgetDisplayAreas()
{
    Cood() = nullptr;
    Shiki() = nullptr;
}

void FlushDisplayAreas()
{
    if (PictureArea* a = CoodArea()) a->FlushToScreen();
    if (PictureArea* a = ShikiArea()) a->FlushToScreen();
}
