// The 16-byte initialisation vector of AES in CBC mode, with Base64 as its text form.
// A vector without bytes (from unusable text, or when the random source failed) cannot be
// used: encryption and decryption with it fail.
#pragma once

#include <string>
#include <vector>

namespace orv
{
namespace plat
{

class AESInitializationVector
{
public:
    // 16 new random bytes; no bytes at all when the random source fails, so that a
    // predictable vector is never used.
    AESInitializationVector();
    // The vector whose text form this is; no bytes unless it decodes to exactly 16 bytes.
    explicit AESInitializationVector(const std::string& text);
    AESInitializationVector(const AESInitializationVector& other);
    virtual ~AESInitializationVector();

    // Takes the source's bytes when it holds 16; an unusable source changes nothing.
    AESInitializationVector& operator=(const AESInitializationVector& other);

    const std::vector<unsigned char>& bytes() const { return __bytes; }

    // Base64 of the bytes; empty without bytes.
    std::string serialize() const;

    bool operator==(const AESInitializationVector& other) const { return __bytes == other.__bytes; }
    bool operator!=(const AESInitializationVector& other) const { return !(*this == other); }

    static constexpr size_t size = 16;

private:
    std::vector<unsigned char> __bytes;
};

} // namespace plat
} // namespace orv
