#include "apoio/apoio.hpp"
