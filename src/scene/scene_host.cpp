/*
 * Keeps one installed host pointer and answers with a do-nothing host while it is null, so callers
 * can use the reference without a test.
 */
#include "scene/scene_host.h"

namespace {

SceneHost*& Installed()
{
    static SceneHost* host = nullptr;
    return host;
}

} // namespace

SceneHost* SetSceneHost(SceneHost* host)
{
    SceneHost* before = Installed();
    Installed() = host;
    return before;
}

SceneHost& CurrentSceneHost()
{
    static SceneHost none;
    return Installed() ? *Installed() : none;
}

Surface* CoodSurface() { return CurrentSceneHost().CoodSurface(); }

Surface* ShikiSurface() { return CurrentSceneHost().ShikiSurface(); }

bool SamePicture(const PictureKeep& a, const PictureKeep& b)
{
    if (!a || !b) return !a && !b;
    // The same memento needs no comparison of pictures.
    return a == b || a->SamePicture(*b);
}
