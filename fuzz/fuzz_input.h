// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

// A fuzzer's bytes read as numbers one after another: each starts with one
// byte, which below 0x80 picks one of the target's notable values and
// otherwise has the next 8 bytes give the number's bits. Past the end every
// byte is 0, so that a short input still reads whole.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size, std::span<const double> notable)
        : data_(data), size_(size), notable_(notable) {}

    bool Empty() const { return at_ >= size_; }

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    double Number() {
        const std::uint8_t selector = Byte();
        if (selector < 0x80) {
            return notable_[selector % notable_.size()];
        }
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = (bits << 8) | Byte();
        }
        return std::bit_cast<double>(bits);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::span<const double> notable_;
    std::size_t at_ = 0;
};
