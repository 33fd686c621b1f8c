/*
 * Starts the program state on top of LogicEnv's and forgets the display areas at both ends; the
 * destructor does so before its members delete the areas.
 */
#include "support/test_env.h"

#include "display/display_areas.h"
#include "program/start_up.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

TestEnv::TestEnv(bool withShippedData) : LogicEnv(withShippedData)
{
    StartProgramState();
    ForgetDisplayAreas();
}

TestEnv::~TestEnv()
{
    SetModalDriver(nullptr);
    ForgetDisplayAreas();
}

void TestEnv::CreateAreas()
{
    // On a second call the new area exists before reset deletes the old one.
    coodOwner_.reset(CreateCoodArea(nullptr));
    shikiOwner_.reset(CreateShikiArea(nullptr));
    cood = coodOwner_.get();
    shiki = shikiOwner_.get();
}
