PROJECT = App.exe
PROJECTFILES = main.cpp util.cpp
\
#@ "main.cpp" - compiler=CCompiler
USERDEFINES = _DEBUG
