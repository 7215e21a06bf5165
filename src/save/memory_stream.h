#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Bytes in memory, written at the end and read from the start. Numbers are little-endian, and a string is its length
/// in groups of seven bits, then its bytes.
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::string bytes) : mBytes(std::move(bytes)) {}

    const std::string& Bytes() const { return mBytes; }

    void Write(int value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(bool value);
    void Write(const std::string& value);
    /// A string literal would otherwise be written as a bool.
    void Write(const char*) = delete;

    /// A value that the bytes do not hold reads as zero or empty, and fails the stream for good.
    void Read(int& value);
    void Read(std::int64_t& value);
    void Read(float& value);
    void Read(bool& value);
    void Read(std::string& value);
    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }

    bool Failed() const { return mFailed; }

private:
    void WriteBits(std::uint64_t bits, std::size_t byteCount);
    std::uint64_t ReadBits(std::size_t byteCount);
    std::size_t ReadLength();
    std::string_view Take(std::size_t byteCount);

    std::string mBytes;
    std::size_t mPosition = 0;
    bool mFailed = false;
};

}  // namespace game
