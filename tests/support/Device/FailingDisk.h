#pragma once

namespace Testing {

/// Lets SQLite write, or sync, so many times in this process, and then meets every further call of that kind with a
/// disaster. While it lives, every file opens through it.
class FailingDisk {
public:
    enum class Call { Write, Sync };
    enum class Disaster { DiskFull, BrokenDisk, Kill };

    FailingDisk(Call failing, int goodCalls, Disaster disaster);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    /// Opens every file as a read-only folder does: what is there can be read, and nothing can be made or changed.
    struct ReadOnly {};
    explicit FailingDisk(ReadOnly);

    bool HasFailed() const;
};

} // namespace Testing
