// The project and utility library as this library calls it: project defaults,
// the tokenizer, the base object and the error log.
#pragma once

#include <wellport/quillan/ErrLog.h>
#include <wellport/quillan/GSafeObject.h>
#include <wellport/quillan/GTokenizer.h>
#include <wellport/quillan/TavProject.h>
