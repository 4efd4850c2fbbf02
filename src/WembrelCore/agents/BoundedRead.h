#pragma once

#include <QByteArray>

#include <cstdint>

// Reads what a descriptor delivers (standard input, a child's pipe) for at most
// a given time and about a given number of bytes, whatever the writer does.
namespace quendle::BoundedRead {

struct Result {
    QByteArray data;
    bool timedOut = false;
};

// Reads in 64 KiB chunks on a thread of its own until end of input, an error,
// or more than `max` bytes; returns what arrived by `timeout` seconds. The
// caller's descriptor is not closed (the reader works on its own copy, so the
// caller may close it at any time); after a time-out the reader thread lives on
// until its read returns.
Result readAll(int fd, std::int64_t max, double timeout);

} // namespace quendle::BoundedRead
