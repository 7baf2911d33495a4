#include "messagetype.h"
