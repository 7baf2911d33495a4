#include "types/messagetype.h"
