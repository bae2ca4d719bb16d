#include "classview/class_list.h"
