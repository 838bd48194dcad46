// Cases of this rule family are added with its rules.
#include <gtest/gtest.h>

#include "apoio_conferencia.hpp"
