#pragma once

#include "support/logic_env.h"

#include <memory>

class PictureArea;

// A fresh program state for one test: the logic's start values and folder, the display flags,
// no areas, and no modal driver left over.
class TestEnv : public LogicEnv {
public:
    explicit TestEnv(bool withShippedData = false);
    ~TestEnv();

    // The coordinate area and the formula panel, created off screen.
    PictureArea* cood = nullptr;
    PictureArea* shiki = nullptr;
    void CreateAreas();

private:
    std::unique_ptr<PictureArea> coodOwner_;
    std::unique_ptr<PictureArea> shikiOwner_;
};
