#include "types/applicationheaderstyle.h"
