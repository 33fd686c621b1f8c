/*
 * Runs a check under a user whom permission bits bind, forking first when the tests run as root.
 * The child reports back through its exit code: 0 for passed, 1 for failed, 3 when it could not
 * drop root. What the check changes in memory stays in the child, so a caller can rely on changed
 * files but not on changed variables.
 */
#include "support/ordinary_user.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

bool HandOver(const QString& folder)
{
    bool ok = ::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) == 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // lchown changes a link itself, not its target. The call stands before && ok, so one failure
    // does not skip the later entries.
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody) == 0 && ok;
    return ok;
}

} // namespace

void RunAsOrdinaryUser(const QString& folder, const std::function<void()>& check)
{
    if (::geteuid() != 0) {
        check();
        return;
    }
    ASSERT_TRUE(HandOver(folder)) << folder.toStdString();
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int code = 3;
        // The groups go first, since after setuid the process may no longer change them.
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
            ::geteuid() == kNobody) {
            check();
            code = ::testing::Test::HasFailure() ? 1 : 0;
        }
        // _exit skips destructors and exit handlers, which belong to the parent, so the buffers
        // are flushed by hand.
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child as user 65534 ended abnormally";
    EXPECT_NE(WEXITSTATUS(status), 3) << "could not become the user 65534";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check as user 65534 failed (see its messages above)";
}

void SetMode(const QString& path, unsigned mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}
