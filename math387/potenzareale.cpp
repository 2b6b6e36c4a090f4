#include "math387/potenzareale.h"
