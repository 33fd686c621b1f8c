/*
 * Builds each report line from the move stored at the time of the call, without changing any
 * parameter.
 */
#include "geometry/curriculum_report.h"

#include "geometry/curriculum.h"
#include "geometry/move.h"

std::u16string CentreRotationReport() { return Report(StoredTurn()); }

std::u16string LineReflectionReport() { return Report(StoredLine()); }

std::u16string PointReflectionReport() { return Report(StoredPoint()); }

std::u16string DilationReport() { return Report(StoredDilation()); }
