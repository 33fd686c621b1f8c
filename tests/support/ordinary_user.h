#pragma once

#include <QString>

#include <functional>

// Runs check as an ordinary user, where permission bits must count. A test run by an ordinary
// user calls it directly; under root, which ignores permission bits, it runs in a forked child
// that has handed folder over to the user 65534 and dropped to it, and the child's failures fail
// the calling test (their messages are printed by the child).
void RunAsOrdinaryUser(const QString& folder, const std::function<void()>& check);

// Sets the permission bits of a file or folder; a failure fails the test.
void SetMode(const QString& path, unsigned mode);
