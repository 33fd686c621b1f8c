#pragma once

#include <initializer_list>
#include <string_view>

// The core's own start values, as at program start: the figure, transformation, composite,
// lesson-move and exercise state.
void StartLogicState();

// A fresh core state for one test, with no injected file failures before or after it.
class CoreEnv {
public:
    CoreEnv();
    ~CoreEnv();
};

// Sets the current figure from a list of vertices (z 0 when left out) and a wire of ASCII
// characters, and commits it.
void SetFigure(std::initializer_list<std::initializer_list<float>> vertices, std::string_view wire);
