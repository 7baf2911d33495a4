/*
 * Defines the declared logging category once; a second definition would clash when linking.
 */
#include "loggingcategory_p.h"

Q_LOGGING_CATEGORY(QuilloraLog, "qn.quillora", QtWarningMsg)
