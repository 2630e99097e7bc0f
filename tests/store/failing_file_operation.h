// Makes the N-th change of a file fail, whether the table layer or the store itself makes it.
#pragma once

#include "core/error.h"
#include "dbf/file.h"
#include "store/folder/file_steps.h"

namespace tarvo::test {

class FailingFileOperation {
public:
    /// With `andAfter`, every later change fails too, as if the machine stopped there.
    explicit FailingFileOperation(int failing, bool andAfter = false)
        : failing_(failing)
        , andAfter_(andAfter)
        , tables_([this](dbf::FileOperation, const QString&) { count(); })
        , steps_([this](store::folder::FileStep, const QString&) { count(); })
    {
    }
    /// Whether the operation reached the N-th change; when not, it ran to its end.
    bool failed() const { return failed_; }

private:
    void count()
    {
        if (++seen_ == failing_ || (andAfter_ && seen_ > failing_)) {
            failed_ = true;
            throw Error("Awaria dysku");
        }
    }
    int failing_;
    bool andAfter_;
    int seen_ = 0;
    bool failed_ = false;
    dbf::FileOperationHookScope tables_;
    store::folder::FileStepHookScope steps_;
};

/// Prepares, then runs the operation with its N-th file change failing, for N from 1 until it runs to its end, and
/// checks after each run.
template <typename Prepare, typename Operation, typename Check>
void failEveryFileOperation(Prepare prepare, Operation operation, Check check)
{
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        prepare();
        bool failed = false;
        {
            FailingFileOperation failure(failing);
            try {
                operation();
            } catch (const Error&) {
            }
            failed = failure.failed();
        }
        check(failed);
        if (!failed)
            return;
        ASSERT_LT(failing, 500);
    }
}

} // namespace tarvo::test
