#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// A quiet program for the harnesses: offscreen application, message boxes answered at once,
// a program folder in memory-backed storage.
void SetUpFuzzProgram();
// The input as bytes, without a copy.
inline QByteArray InputBytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                   static_cast<qsizetype>(size));
}
// Writes the input as the named file of the program folder; returns its path.
QString WriteInput(const char* name, const uint8_t* data, size_t size);
