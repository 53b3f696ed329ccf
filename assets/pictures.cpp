// The built-in pictures live in this library's resources (see CMakeLists.txt).
