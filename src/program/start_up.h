#pragma once

// The program-wide start values, as at program start: display flags and mode, projection
// divisors, transformation and composite parameters, degree-to-radian factor, empty figure, no
// figure read.
void StartProgramState();
