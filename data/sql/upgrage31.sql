-- Step 3 of the upgrade, first script: the country table takes longer names and a column for the EU's own codes.
-- The second script fills them in a batch of its own, which sees the new column. A database restored without the
-- table goes on without it: the last step drops it anyway.

if object_id(N'[kra]', N'U') is not null
    alter table [kra] alter column [nazwa] nvarchar(50) not null;

if object_id(N'[kra]', N'U') is not null and col_length(N'kra', N'ue') is null
    alter table [kra] add [ue] nvarchar(2) null;
