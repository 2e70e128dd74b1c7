// The column-text import library as this library calls it.
#pragma once

#include <wellport/textrane/Textrane.h>
