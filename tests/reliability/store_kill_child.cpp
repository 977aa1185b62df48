// The kill test's child: plays frames of writes through a real store and, after each frame's
// flush, reports the frame number on stdout. The parent kills it at a random moment.
//
// Frame f writes "Frame" = f, a "Blob" naming f (a few bytes to tens of kilobytes, so some frames
// are heavy), and f into each counter "C<j>" that CounterWritten(f, j) picks, all in one flush.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "platform/store/key_value_store.h"
#include "reliability/kill_plan.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_kill_child DIR\n");
        return 2;
    }
    bus::KeyValueStore store(argv[1]);
    if (!store.notice().empty()) {
        std::fprintf(stderr, "store_kill_child: %s\n", store.notice().c_str());
        return 3;
    }
    for (int frame = store.ReadInt("Frame") + 1;; ++frame) {
        store.WriteInt("Frame", frame);
        store.WriteString("Blob", bus::test::BlobFor(frame));
        store.WriteFloat("F", static_cast<float>(frame));
        for (int j = 0; j < bus::test::kCounters; ++j)
            if (bus::test::CounterWritten(frame, j)) store.WriteInt("C" + std::to_string(j), frame);
        store.Flush();
        if (!store.persistent()) {
            std::fprintf(stderr, "store_kill_child: %s\n", store.notice().c_str());
            return 4;
        }
        if (write(STDOUT_FILENO, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) return 5;
    }
}
