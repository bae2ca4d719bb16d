#include "shell/player_names.h"
