#include "applicationheaderstyle.h"
