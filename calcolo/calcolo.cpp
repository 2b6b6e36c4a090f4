#include "calcolo/calcolo.h"
