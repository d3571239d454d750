#pragma once

// How long the device's replies that carry data are, counted from their
// first byte: the link waits for all of them before it hands a reply on, and
// the dispatcher reads them.
namespace ReplyLength {

constexpr int BlockCount = 5;

// Download block k (1..5): 10 k and its data.
constexpr int block(int k)
{
    constexpr int lengths[BlockCount] = {90, 44, 43, 44, 32};
    return k >= 1 && k <= BlockCount ? lengths[k - 1] : 0;
}

// 35 82 09 mode, then the parameter image's first 171 bytes.
constexpr int ModeRecall = 175;

// 35 82 04 1B, then the ten values of the effect programme.
constexpr int EffectMode = 14;

} // namespace ReplyLength
