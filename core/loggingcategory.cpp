#include "loggingcategory.h"

Q_LOGGING_CATEGORY(QuilloraLog, "qn.quillora", QtWarningMsg)
