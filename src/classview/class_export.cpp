#include "classview/class_export.h"
