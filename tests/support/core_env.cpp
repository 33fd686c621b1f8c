/*
 * Resets the core's global state for tests and gives them a short way to set a figure.
 */
#include "support/core_env.h"

#include "geometry/composite.h"
#include "geometry/curriculum.h"
#include "geometry/exercise.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "platform/file_error.h"
#include "text/string_ops.h"

void StartLogicState()
{
    StartFigureState();
    StartTransformParameters();
    StartCompositeParameters();
    StartCurriculumParameters();
    StartExerciseState();
}

CoreEnv::CoreEnv()
{
    StartLogicState();
    ClearInjectedFileFailures();
}

CoreEnv::~CoreEnv() { ClearInjectedFileFailures(); }

void SetFigure(std::initializer_list<std::initializer_list<float>> vertices, std::string_view wire)
{
    int i = 0;
    for (const auto& v : vertices) {
        auto it = v.begin();
        Zahyo z;
        // Each vertex needs at least two numbers, as x and y are read without a check; {1, 2}
        // becomes (1, 2, 0).
        z.x = *it++;
        z.y = *it++;
        z.z = it != v.end() ? *it : 0.0f;
        gChouten[i++] = z;
    }
    gChoutenCount = static_cast<int16_t>(i);
    gWire = AsciiText(wire);
    // Comes last, once vertices, count and wire are all in place.
    CommitFigure();
}
