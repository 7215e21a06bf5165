/*
 * Stores numbers and strings as bytes and reads them back in the same order. Writing appends,
 * while reading moves a separate position forward. Every read goes through Take, which checks what
 * is left and sets the failure flag that all later reads obey.
 */
#include "save/memory_stream.h"

#include <bit>

namespace game {
namespace {

// The number of bytes written is the sizeof of the value, so the format depends on these widths.
static_assert(sizeof(int) == 4 && sizeof(float) == 4);

constexpr int kGroupBits = 7;
constexpr std::uint64_t kMoreGroups = 0x80;
/// Enough for any 32-bit length.
constexpr int kMostGroups = 5;

}  // namespace

void MemoryStream::Write(int value) {
    WriteBits(static_cast<std::uint32_t>(value), sizeof value);
}

void MemoryStream::Write(std::int64_t value) {
    WriteBits(static_cast<std::uint64_t>(value), sizeof value);
}

void MemoryStream::Write(float value) {
    WriteBits(std::bit_cast<std::uint32_t>(value), sizeof value);
}

void MemoryStream::Write(bool value) {
    WriteBits(value ? 1 : 0, 1);
}

void MemoryStream::Write(const std::string& value) {
    std::uint64_t length = value.size();
    // The lowest seven bits go first, and the high bit says that more follow: 300 becomes AC 02.
    // WriteBits keeps only the low byte of what it is given.
    for (; length >= kMoreGroups; length >>= kGroupBits) WriteBits(length | kMoreGroups, 1);
    WriteBits(length, 1);
    mBytes += value;
}

void MemoryStream::Read(int& value) {
    value = static_cast<int>(ReadBits(sizeof value));
}

void MemoryStream::Read(std::int64_t& value) {
    value = static_cast<std::int64_t>(ReadBits(sizeof value));
}

void MemoryStream::Read(float& value) {
    value = std::bit_cast<float>(static_cast<std::uint32_t>(ReadBits(sizeof value)));
}

void MemoryStream::Read(bool& value) {
    value = ReadBits(1) != 0;
}

void MemoryStream::Read(std::string& value) {
    value = Take(ReadLength());
}

void MemoryStream::WriteBits(std::uint64_t bits, std::size_t byteCount) {
    for (std::size_t i = 0; i < byteCount; ++i) mBytes += static_cast<char>(bits >> 8 * i);
}

std::uint64_t MemoryStream::ReadBits(std::size_t byteCount) {
    const std::string_view bytes = Take(byteCount);
    std::uint64_t bits = 0;
    // Without the cast to an unsigned byte, a char from 0x80 up could be negative and would spread
    // ones over the higher bits.
    for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
    return bits;
}

std::size_t MemoryStream::ReadLength() {
    std::uint64_t length = 0;
    for (int i = 0; i < kMostGroups; ++i) {
        const std::uint64_t group = ReadBits(1);
        length |= (group & ~kMoreGroups) << kGroupBits * i;
        if ((group & kMoreGroups) != 0) continue;
        // This compares with all the bytes, not with those left; Take makes the exact check.
        if (length <= mBytes.size()) return static_cast<std::size_t>(length);
        break;
    }
    mFailed = true;
    return 0;
}

std::string_view MemoryStream::Take(std::size_t byteCount) {
    // The position never passes the end, so the subtraction cannot wrap, whereas adding a huge
    // count to the position could.
    if (byteCount > mBytes.size() - mPosition) mFailed = true;
    if (mFailed) return {};
    mPosition += byteCount;
    return std::string_view(mBytes).substr(mPosition - byteCount, byteCount);
}

}  // namespace game
