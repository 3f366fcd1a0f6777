// A raw file. A write is on the disk when it reports success, a short read is a failure, a write fails
// only with the system's reason, and the error number belongs to this file's last operation.
//
// A name may come to lead to another file while one is open under it; the identity tells the two apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TFile {
public:
    enum class Mode { Read, Update, UpdateOrCreate };

    // Which file it is, whatever name it was reached by
    struct TIdentity {
        std::uint64_t Device = 0;
        std::uint64_t Node = 0;

        bool operator==(const TIdentity&) const = default;
    };

    TFile() = default;
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;
    ~TFile() { Close(); }

    bool Open(std::string_view path, Mode mode);
    void Close();

    // Negative when it cannot be determined.
    std::int64_t Length();
    // Of the open file itself, so that no rename between the opening and the question can deceive it.
    std::optional<TIdentity> Identity();
    void Seek(std::int64_t position) { Position = position; }
    std::int64_t GetPosition() const { return Position; }

    std::optional<std::string> Read(std::int64_t count);
    std::optional<std::string> ReadAll();

    // A write that fails puts back what was there, as far as the disk allows.
    bool Write(std::string_view bytes);

    // 0 when the system gave no reason.
    int Error() const { return ErrorNumber; }

protected:
    bool OpenHostPath(const std::string& path, int flags);
    bool Check(bool succeeded);
    static bool FlushDirectoryOf(const std::string& hostPath);

    int Handle = -1;

private:
    bool WriteAndFlush(std::string_view bytes);

    std::int64_t Position = 0;
    int ErrorNumber = 0;
};
