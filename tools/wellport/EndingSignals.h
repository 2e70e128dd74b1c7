// The signals that end the tool while it writes: an interrupt, a terminate or
// a hang-up removes the temporary files of the writes under way before the
// tool ends as the signal would end it; a file-size limit fails the write
// that exceeds it, as any other write failure does.
#pragma once

// Installs the handlers; called once, before any output is begun.
void HandleEndingSignals();
