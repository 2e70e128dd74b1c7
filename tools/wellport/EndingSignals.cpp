// Signal dispositions of the tool.
#include "EndingSignals.h"

#include <wellport/platform/CFile.h>

#include <csignal>

namespace {

extern "C" void RemoveTemporariesAndEnd(int signal) {
    CFile::RemovePendingReplacements();
    // The handler was installed to be reset on entry: the signal raised again
    // ends the process with the status that it gives.
    ::raise(signal);
}

}  // namespace

void HandleEndingSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        // A signal that the tool's caller ignores stays ignored (nohup).
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
    // A write past the file-size limit then fails with EFBIG, which the write
    // reports, instead of killing the tool with its files left behind.
    ::signal(SIGXFSZ, SIG_IGN);
}
