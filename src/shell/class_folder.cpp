#include "shell/class_folder.h"
