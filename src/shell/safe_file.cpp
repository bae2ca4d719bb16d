#include "shell/safe_file.h"
