#include "io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <datelib/detail/digits.h>

namespace datelib::cli {

void Writer::put(std::string_view text) noexcept {
    while (!text.empty()) {
        if (len_ == sizeof buf_) flush();
        const std::size_t n = std::min(text.size(), sizeof buf_ - len_);
        std::memcpy(buf_ + len_, text.data(), n);
        len_ += n;
        text.remove_prefix(n);
    }
}

void Writer::put(long long n) noexcept {
    char* digits = reserve(detail::kMostDecimalText);  // written in place
    commit(static_cast<std::size_t>(detail::signedDecimal(digits, n) - digits));
}

bool Writer::flush() noexcept {
    const char* p = buf_;
    while (len_ > 0 && error_ == 0) {
        const long n = system_.write(fd_, p, len_);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 && errno != 0 ? errno : EIO;
            break;
        }
        p += n;
        len_ -= static_cast<std::size_t>(n);
    }
    len_ = 0;
    return error_ == 0;
}

bool LineReader::fill() {
    if (begin_ > 0) {  // keep the unfinished line at the front
        std::memmove(buf_.data(), buf_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    for (;;) {
        const long n = system_.read(fd_, buf_.data() + end_, buf_.size() - end_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error_ = errno != 0 ? errno : EIO;
        if (n <= 0) {
            eof_ = true;
            return false;
        }
        end_ += static_cast<std::size_t>(n);
        return true;
    }
}

void LineReader::skipRestOfLine() {
    for (;;) {
        const void* nl = std::memchr(buf_.data() + begin_, '\n', end_ - begin_);
        if (nl != nullptr) {
            begin_ = static_cast<std::size_t>(static_cast<const char*>(nl) - buf_.data()) + 1;
            return;
        }
        begin_ = end_ = 0;
        if (eof_ || !fill()) return;
    }
}

bool LineReader::next(std::string_view& line) {
    if (!nextLine(line)) return false;
    if (first_ && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    first_ = false;
    return true;
}

bool LineReader::nextLine(std::string_view& line) {
    cut_ = false;
    std::size_t scanned = begin_;
    for (;;) {
        const void* nl = std::memchr(buf_.data() + scanned, '\n', end_ - scanned);
        if (nl != nullptr) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(nl) - buf_.data());
            line = std::string_view(buf_.data() + begin_, at - begin_);
            begin_ = at + 1;
            return true;
        }
        if (eof_) break;
        if (begin_ == 0 && end_ == buf_.size()) {  // a line longer than the buffer
            std::memcpy(start_.data(), buf_.data(), start_.size());
            begin_ = end_;
            skipRestOfLine();
            line = std::string_view(start_.data(), start_.size());
            cut_ = true;
            return true;
        }
        scanned = end_ - begin_;  // fill() moves the unfinished line to the front
        if (!fill()) break;
    }
    if (begin_ == end_) return false;
    line = std::string_view(buf_.data() + begin_, end_ - begin_);
    begin_ = end_;
    return true;
}

}  // namespace datelib::cli
